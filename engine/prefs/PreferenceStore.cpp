/*
 * Keeps typed preferences in a hash map and mirrors them to one XML file. Open comes first: it
 * resets the state, then Load fills the map or SetAside moves a bad file away. Setters go through
 * Put, which marks real changes in dirty_ and tells the listener. EndOfFrame and Flush decide when
 * Write runs, and Write replaces the file through a synced temporary. While canWrite_ is false,
 * Write leaves the disk alone and changes live in memory only.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Stored = std::variant<int, float, std::string>;

constexpr double kWriteInterval = 1.0;
// With a 10-digit process id and a 20-digit counter the name takes 120 + 1 + 10 + 1 + 20 + 4 = 156
// bytes, below the usual limit of 255.
constexpr std::size_t kTempStemBytes = 120;  // leaves room for the suffix under the name limit
constexpr int kTempTries = 100;
// Indexed by the variant's index(), so the order must match Entry. Load expects the same words, so
// renaming one would make existing files count as corrupt.
constexpr const char* kTypeNames[] = {"int", "float", "string"};

// Without a precision, to_chars gives the shortest text that parses back to the same float,
// whatever the locale; 0.1f becomes "0.1".
std::string FloatText(float v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string ValueText(const Stored& v) {
  switch (v.index()) {
    case 0: return std::to_string(std::get<int>(v));
    case 1: return FloatText(std::get<float>(v));
    default: return std::get<std::string>(v);
  }
}

// Floats compare by bits so -0 and 0 differ and NaN equals itself.
bool SameValue(const Stored& a, const Stored& b) {
  // An int 1 and a float 1 are different values, so a change of type alone still gets saved.
  if (a.index() != b.index()) return false;
  if (a.index() == 1)
    return std::bit_cast<std::uint32_t>(std::get<float>(a)) ==
           std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

// The whole text must be the number.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto res = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it cannot use: "12x" gives 12 with ptr at the x, so
  // the end check rejects it. A number out of range fails through ec.
  return res.ec == std::errc() && res.ptr == end && !text.empty();
}

// Reads errno, so call it straight after the failing call, before anything else can change it.
std::string ErrnoText(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// Collects the XML in memory; pugixml may deliver it in several pieces, so write appends.
struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
};

// Makes a new file next to path under a name no other writer uses: the
// file's own name (cut to kTempStemBytes), this process's id and a counter,
// created exclusively. Sets tmp to its name; returns -1 (error set) on failure.
int CreateTemporary(const std::string& path, std::string& tmp, std::string& error) {
  // Shared by all stores in the process, and atomic so that two threads never draw the same
  // number.
  static std::atomic<std::uint64_t> counter{0};
  const fs::path p(path);
  const std::string stem = p.filename().string().substr(0, kTempStemBytes);
  const std::string prefix = (p.parent_path() / stem).string() + "." + std::to_string(::getpid()) + ".";
  for (int tries = 0; tries < kTempTries; ++tries) {
    tmp = prefix + std::to_string(counter++) + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    // Only a taken name, perhaps left by an earlier process with the same id, is worth another try
    // with the next number.
    if (errno != EEXIST) break;
  }
  error = ErrnoText("create");
  // An empty tmp tells Write that there is no file to remove.
  tmp.clear();
  return -1;
}

// Writes all of text to fd, fsyncs and closes it. Returns empty on success,
// else what failed.
std::string WriteSynced(int fd, const std::string& text) {
  std::string error;
  std::size_t done = 0;
  while (done < text.size() && error.empty()) {
    // write may accept only part of the text, so done advances by n and the loop sends the rest.
    // An interrupted call is simply repeated.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n >= 0)
      done += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      error = ErrnoText("write");
  }
  // The data must reach the disk before Write renames the file; otherwise a crash could leave the
  // final name on incomplete contents.
  if (error.empty() && ::fsync(fd) != 0) error = ErrnoText("fsync");
  // Closes after an earlier error too, but reports the first failure.
  if (::close(fd) != 0 && error.empty()) error = ErrnoText("close");
  return error;
}

// Makes the rename itself durable; a failure here does not undo the write.
void SyncFolder(const std::string& path) {
  std::string folder = fs::path(path).parent_path().string();
  // A bare file name has no parent path; its folder is the current one.
  if (folder.empty()) folder = ".";
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Unsaved changes for the previous path are dropped without a write. The listener stays set and is
// not told about dropped or loaded entries.
bool PreferenceStore::Open(const std::string& path) {
  values_.clear();
  path_ = path;
  canWrite_ = !path.empty();
  dirty_ = false;
  attempted_ = false;
  lastAttempt_ = 0;
  sawFrame_ = false;
  lastFrame_ = 0;
  if (path.empty()) return true;

  std::error_code ec;
  fs::file_type kind = fs::status(path, ec).type();
  if (kind == fs::file_type::not_found) return true;
  // A folder, a device or a status that could not be read ends up here. Writing is turned off so
  // that a later save cannot rename a file over it.
  if (kind != fs::file_type::regular) {
    canWrite_ = false;
    Log::Write("prefs: " + path + " is not a regular file; preferences stay in memory only");
    return false;
  }
  std::string reason = Load();
  if (reason.empty()) return true;
  // Load may have stored some entries before it met the bad one.
  values_.clear();
  SetAside(reason);
  return false;
}

// Stops at the first problem and leaves the entries read so far in values_, which the caller must
// clear.
std::string PreferenceStore::Load() {
  pugi::xml_document doc;
  // The default flags would also turn raw tabs and line breaks in attribute values into spaces;
  // parse_escapes alone only decodes escapes.
  pugi::xml_parse_result parsed = doc.load_file(path_.c_str(), pugi::parse_escapes, pugi::encoding_utf8);
  if (!parsed) return std::string("unreadable XML (") + parsed.description() + ")";
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "prefs") return "root element is not <prefs>";
  for (pugi::xml_node node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    if (std::string_view(node.name()) != "pref") return std::string("unknown element <") + node.name() + ">";
    pugi::xml_attribute key = node.attribute("key");
    pugi::xml_attribute type = node.attribute("type");
    pugi::xml_attribute value = node.attribute("value");
    if (!key || !type || !value) return "a <pref> is missing key, type or value";
    std::string_view typeName = type.value();
    std::string_view text = value.value();
    Entry entry;
    if (typeName == "int") {
      int v = 0;
      if (!ParseNumber(text, v)) return std::string("bad int for key '") + key.value() + "'";
      entry = v;
    } else if (typeName == "float") {
      float v = 0;
      if (!ParseNumber(text, v)) return std::string("bad float for key '") + key.value() + "'";
      entry = v;
    } else if (typeName == "string") {
      entry = std::string(text);
    } else {
      return std::string("bad type '") + type.value() + "' for key '" + key.value() + "'";
    }
    // emplace does not replace an existing entry, so a false second means a repeated key.
    if (!values_.emplace(key.value(), std::move(entry)).second)
      return std::string("key '") + key.value() + "' appears twice";
  }
  return {};
}

void PreferenceStore::SetAside(const std::string& reason) {
  // The first free name; any answer but "exists" (a name too long for the
  // folder, say) ends the search.
  std::string aside = path_ + ".corrupt";
  // The errno that ended the attempt; 0 while nothing has gone wrong.
  int failed = 0;
  for (int n = 1;; ++n) {
    struct stat st;
    // lstat does not follow links, so even a dangling symbolic link counts as a taken name. Only
    // ENOENT means the name is free.
    if (::lstat(aside.c_str(), &st) != 0) {
      if (errno != ENOENT) failed = errno;
      break;
    }
    aside = path_ + ".corrupt." + std::to_string(n);
  }
  if (!failed && ::rename(path_.c_str(), aside.c_str()) != 0) failed = errno;
  if (!failed) {
    Log::Write("prefs: " + path_ + " is corrupt: " + reason + "; kept as " + aside +
               ", starting with empty preferences");
  } else {
    // The bad file is still at path_, and the next save would replace it.
    canWrite_ = false;
    Log::Write("prefs: " + path_ + " is corrupt: " + reason + "; could not keep it aside (" +
               std::strerror(failed) + "), preferences stay in memory only");
  }
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
  // KeyHash and equal_to<> are transparent, so the lookup builds no temporary string.
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it != values_.end())
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(def);
}

void PreferenceStore::SetInt(std::string_view key, int v) { Put(key, v); }
void PreferenceStore::SetFloat(std::string_view key, float v) { Put(key, v); }
void PreferenceStore::SetString(std::string_view key, std::string_view v) { Put(key, std::string(v)); }

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Storing an equal value leaves dirty_ alone, so setting the same score every frame causes no disk
// writes.
void PreferenceStore::Put(std::string_view key, Entry value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), std::move(value)).first;
    dirty_ = true;
  } else if (!SameValue(it->second, value)) {
    it->second = std::move(value);
    dirty_ = true;
  }
  Notify(it->first, &it->second);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  // extract keeps the key's string alive outside the map, so the listener gets a valid key while
  // HasKey already returns false.
  auto removed = values_.extract(it);
  dirty_ = true;
  Notify(removed.key(), nullptr);
}

void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  // The keys are copied because the listener runs after the map is emptied; sorting them makes the
  // order of calls independent of hashing.
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  values_.clear();
  dirty_ = true;
  std::sort(keys.begin(), keys.end());
  for (const std::string& key : keys) Notify(key, nullptr);
}

void PreferenceStore::SetWriteListener(WriteListener listener) { listener_ = std::move(listener); }

void PreferenceStore::Notify(const std::string& key, const Entry* value) const {
  if (!listener_) return;
  if (value)
    listener_(key, kTypeNames[value->index()], ValueText(*value));
  else
    listener_(key, "deleted", std::string());
}

void PreferenceStore::Flush() {
  if (!dirty_) return;
  // Before the first EndOfFrame there is no time to measure from, so such a flush does not delay
  // the next frame's write.
  attempted_ = attempted_ || sawFrame_;
  lastAttempt_ = lastFrame_;
  Write();
}

void PreferenceStore::EndOfFrame(double realTimeSeconds) {
  sawFrame_ = true;
  lastFrame_ = realTimeSeconds;
  if (!dirty_) return;
  // With the last attempt at 10.0, a change at 10.4 waits until a frame at 11.0 or later. Without
  // the middle test, a clock set back would give a negative difference and hold up writes until it
  // caught up.
  if (attempted_ && realTimeSeconds >= lastAttempt_ && realTimeSeconds - lastAttempt_ < kWriteInterval)
    return;
  attempted_ = true;
  // Set before the outcome is known, so a failing disk is retried about once a second and not
  // every frame.
  lastAttempt_ = realTimeSeconds;
  Write();
}

void PreferenceStore::Write() {
  if (path_.empty()) {
    dirty_ = false;
    return;
  }
  // dirty_ stays set, so Dirty() keeps reporting changes that never reach the disk.
  if (!canWrite_) return;

  // Pointers avoid copying the entries and stay valid because the map does not change here.
  // Sorting gives equal contents the same file text.
  std::vector<const Map::value_type*> sorted;
  sorted.reserve(values_.size());
  for (const auto& kv : values_) sorted.push_back(&kv);
  std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });

  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("prefs");
  for (const auto* kv : sorted) {
    pugi::xml_node node = root.append_child("pref");
    node.append_attribute("key").set_value(kv->first.c_str());
    node.append_attribute("type").set_value(kTypeNames[kv->second.index()]);
    node.append_attribute("value").set_value(ValueText(kv->second).c_str());
  }
  StringWriter out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);

  std::string tmp;
  std::string error;
  const int fd = CreateTemporary(path_, tmp, error);
  if (fd >= 0) error = WriteSynced(fd, out.text);
  // Each step runs only while error is empty; a failed create has set it, so the rename never sees
  // an empty tmp.
  if (error.empty() && ::rename(tmp.c_str(), path_.c_str()) != 0) error = ErrnoText("rename");
  if (!error.empty()) {
    if (!tmp.empty()) ::unlink(tmp.c_str());
    Log::Write("prefs: could not save " + path_ + " (" + error + "); will retry");
    return;
  }
  SyncFolder(path_);
  // Reached only after the rename, so a failed save leaves the flag set for the next attempt.
  dirty_ = false;
}

}  // namespace eng
