#pragma once
// Key-value preference store backed by one XML file, standing in for the
// phone's player preferences.
//
// Values: each key holds one int, float or string at a time; setting another
// type replaces it. Reads return their default only when the key is missing
// or holds another type. Floats keep every value, inf and NaN included, and
// read back bit for bit (NaN keeps its sign, not its payload). Text is saved
// up to its first NUL character.
//
// File: <prefs> with one <pref key="..." type="int|float|string" value="..."/>
// per key, sorted by key. Open() on a missing file starts empty. A file that
// cannot be read or is not exactly that shape (bad XML, wrong root, unknown
// element, missing attribute, bad type, number that does not parse, repeated
// key) is renamed whole to path.corrupt (then .corrupt.1, .corrupt.2, ...),
// one line is logged and the store starts empty; it is never written over.
// The search for a free name stops at the first error other than "exists"
// (for example a name too long for the folder): then, as when the file
// cannot be moved aside, one line is logged and the store keeps to memory
// and never writes.
//
// Timing: every change marks the store dirty. EndOfFrame(now) writes when
// dirty and either nothing was written since Open or at least one second of
// real time has passed since the last write attempt; otherwise the write
// waits for a later frame. Flush() writes at once when dirty (the caller
// does this on scene load and on quit) and counts as an attempt at the time
// of the last EndOfFrame. A time earlier than the last attempt (clock reset)
// writes at once. Each write goes to a temporary file of its own in the same
// folder (<name>.<process id>.<n>.tmp, the name cut to 120 bytes, created
// exclusively, so two processes on one file never share one), is fsynced,
// then renamed over path: the file on disk is always a whole old or whole
// new store. A failed write logs one line, removes its temporary file,
// leaves the old file alone and keeps the store dirty so a later write
// retries.
//
// Memory only: an empty path never touches the disk; Flush() just clears
// the dirty flag.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace eng {

class PreferenceStore {
 public:
  // Called on every Set (even with an unchanged value) and once for each key
  // that a Delete actually removes (typeName "deleted", valueText empty).
  using WriteListener = std::function<void(
      const std::string& key, const std::string& typeName, const std::string& valueText)>;

  // Drops current contents and loads path. True when the file loaded or is
  // missing (or path is empty); false when it was kept aside or unusable.
  bool Open(const std::string& path);

  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  void SetInt(std::string_view key, int v);
  void SetFloat(std::string_view key, float v);
  void SetString(std::string_view key, std::string_view v);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  void SetWriteListener(WriteListener listener);

  void Flush();
  void EndOfFrame(double realTimeSeconds);
  bool Dirty() const { return dirty_; }
  const std::string& Path() const { return path_; }

 private:
  using Entry = std::variant<int, float, std::string>;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  std::string Load();  // empty when loaded, else what was wrong
  void SetAside(const std::string& reason);
  void Put(std::string_view key, Entry value);
  void Notify(const std::string& key, const Entry* value) const;
  void Write();

  Map values_;
  WriteListener listener_;
  std::string path_;
  bool canWrite_ = false;
  bool dirty_ = false;
  bool attempted_ = false;  // a write was tried since Open
  double lastAttempt_ = 0;
  bool sawFrame_ = false;
  double lastFrame_ = 0;
};

}  // namespace eng
