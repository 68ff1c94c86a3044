// libFuzzer target: the preference store's file reader on arbitrary bytes.
// A file that opens must hold exactly the <pref> entries it names, save, and
// load back to the same store and the same bytes; a file that does not open
// must be kept aside whole under path.corrupt and never written over.
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "engine/core/Program.h"
#include "engine/prefs/PreferenceStore.h"

namespace {
namespace fs = std::filesystem;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "prefs fuzz: %s\n", what);
  std::abort();
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder of this process's own, in memory when the machine has one;
// removed when the run ends.
struct OwnFolder {
  fs::path path;
  OwnFolder() {
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    path = base / ("prefs_fuzz." + std::to_string(::getpid()));
  }
  ~OwnFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const fs::path& Folder() {
  static const OwnFolder folder;
  return folder.path;
}

bool SameFloat(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Every entry of the document as the store should hold it.
void CheckHolds(const eng::PreferenceStore& store, const pugi::xml_document& doc) {
  for (pugi::xml_node node : doc.document_element().children("pref")) {
    const char* key = node.attribute("key").value();
    const std::string_view type = node.attribute("type").value();
    const std::string value = node.attribute("value").value();
    Check(store.HasKey(key), "a key of the file is missing");
    if (type == "int") {
      Check(store.GetInt(key, 1) == std::stoi(value) && store.GetInt(key, 2) == std::stoi(value), "int differs");
    } else if (type == "float") {
      Check(SameFloat(store.GetFloat(key, 1), std::strtof(value.c_str(), nullptr)) &&
                SameFloat(store.GetFloat(key, 2), std::strtof(value.c_str(), nullptr)),
            "float differs");
    } else {
      Check(store.GetString(key, "\x01") == value, "string differs");
    }
  }
}

// Writes the store again with its contents unchanged.
void Resave(eng::PreferenceStore& store) {
  store.SetInt("\x01probe", 0);
  store.DeleteKey("\x01probe");
  store.Flush();
  Check(!store.Dirty(), "save failed");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  eng::ResetProgram();
  const fs::path folder = Folder();
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path path = folder / "prefs.xml";
  {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }

  eng::PreferenceStore store;
  if (!store.Open(path.string())) {
    Check(!fs::exists(path), "a file that failed to load was left in place");
    Check(ReadAll(folder / "prefs.xml.corrupt") == bytes, "the file kept aside is not the file read");
    store.SetInt("after", 1);
    store.Flush();
    Check(ReadAll(folder / "prefs.xml.corrupt") == bytes, "the file kept aside was written over");
    return 0;
  }
  pugi::xml_document doc;
  Check(static_cast<bool>(doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_escapes, pugi::encoding_utf8)),
        "the store loaded a file pugixml refuses");
  CheckHolds(store, doc);

  Resave(store);
  const std::string saved = ReadAll(path);
  eng::PreferenceStore again;
  Check(again.Open(path.string()), "a saved file does not load back");
  CheckHolds(again, doc);
  Resave(again);
  Check(ReadAll(path) == saved, "saving what was loaded changed the file");
  Check(!fs::exists(folder / "prefs.xml.corrupt"), "a loaded file was kept aside");
  return 0;
}
