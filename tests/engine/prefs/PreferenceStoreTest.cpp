#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / ("prefs_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "prefs.xml").string();
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir_); }

  static void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // What a fresh store finds on disk for key.
  int StoredInt(const std::string& key) const {
    PreferenceStore fresh;
    EXPECT_TRUE(fresh.Open(path_));
    return fresh.GetInt(key, -1);
  }

  fs::path dir_;
  std::string path_;
};

using Value = std::variant<int, float, std::string>;

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_F(PreferenceStoreTest, EveryTypeRoundTripsThroughTheFile) {
  using Lim = std::numeric_limits<float>;
  const std::vector<std::pair<std::string, Value>> cases = {
      {"int zero", 0},
      {"int min", std::numeric_limits<int>::min()},
      {"int max", std::numeric_limits<int>::max()},
      {"float tenth", 0.1f},
      {"float tiny", 1e-30f},
      {"float negative zero", -0.0f},
      {"float max", Lim::max()},
      {"float lowest", Lim::lowest()},
      {"float denormal", Lim::denorm_min()},
      {"float odd", -123456.789f},
      {"float inf", Lim::infinity()},
      {"float minus inf", -Lim::infinity()},
      {"float nan", Lim::quiet_NaN()},
      {"float minus nan", -Lim::quiet_NaN()},
      {"string empty", std::string()},
      {"string markup", std::string("<a href=\"x\">&amp; 'q' ]]> </a>")},
      {"string whitespace", std::string("  line1\nline2\r\n\ttabbed  ")},
      {"string control", std::string("bell\x01\x1f")},
      {"string unicode", std::string("héros ロボット 🤖")},
      {"key <&\"'>\n\t ", std::string("odd key")},
      {"", std::string("empty key")},
  };
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path_));
    for (const auto& [key, value] : cases) {
      if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
      if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
      if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
    }
    EXPECT_TRUE(store.Dirty());
    store.Flush();
    EXPECT_FALSE(store.Dirty());
  }
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
  std::string text = ReadText(path_);
  EXPECT_NE(text.find("<prefs>"), std::string::npos);
  EXPECT_NE(text.find("<pref key=\"int zero\" type=\"int\" value=\"0\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("value=\"0.1\""), std::string::npos) << text;

  PreferenceStore fresh;
  ASSERT_TRUE(fresh.Open(path_));
  EXPECT_FALSE(fresh.Dirty());
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(fresh.HasKey(key));
    if (auto* i = std::get_if<int>(&value)) {
      EXPECT_EQ(fresh.GetInt(key, 7), *i);
    } else if (auto* f = std::get_if<float>(&value)) {
      EXPECT_EQ(Bits(fresh.GetFloat(key, 7)), Bits(*f));
    } else {
      EXPECT_EQ(fresh.GetString(key, "def"), std::get<std::string>(value));
    }
  }
}

TEST_F(PreferenceStoreTest, DefaultOnlyWhenMissingOrOtherType) {
  PreferenceStore store;
  store.SetInt("i", 0);
  store.SetFloat("f", 0);
  store.SetString("s", "");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  const Case cases[] = {
      {"i", 0, 9.5f, "def"},
      {"f", 9, 0.0f, "def"},
      {"s", 9, 9.5f, ""},
      {"missing", 9, 9.5f, "def"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.GetInt(c.key, 9), c.asInt);
    EXPECT_EQ(store.GetFloat(c.key, 9.5f), c.asFloat);
    EXPECT_EQ(store.GetString(c.key, "def"), c.asString);
  }
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
  EXPECT_EQ(store.GetString("missing"), "");
  EXPECT_FALSE(store.HasKey("missing"));
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path_));
  store.SetInt("k", 5);
  store.SetString("k", "five");
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k"), "five");
  store.SetFloat("k", 5.5f);
  EXPECT_EQ(store.GetString("k", "none"), "none");
  EXPECT_EQ(store.GetFloat("k"), 5.5f);
  store.Flush();

  PreferenceStore fresh;
  ASSERT_TRUE(fresh.Open(path_));
  EXPECT_EQ(fresh.GetFloat("k"), 5.5f);
  EXPECT_EQ(fresh.GetString("k", "none"), "none");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllPersist) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path_));
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", -1), -1);
  EXPECT_TRUE(store.HasKey("b"));
  store.Flush();
  {
    PreferenceStore fresh;
    ASSERT_TRUE(fresh.Open(path_));
    EXPECT_FALSE(fresh.HasKey("a"));
    EXPECT_EQ(fresh.GetInt("b"), 2);
  }
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_TRUE(store.Dirty());
  store.Flush();
  PreferenceStore fresh;
  ASSERT_TRUE(fresh.Open(path_));
  EXPECT_FALSE(fresh.HasKey("b"));
}

TEST_F(PreferenceStoreTest, ListenerTracesEverySetAndEachRemovedKey) {
  PreferenceStore store;
  std::vector<std::string> trace;
  store.SetWriteListener([&](const std::string& key, const std::string& type, const std::string& text) {
    trace.push_back(key + " " + type + " " + text);
  });
  store.SetInt("lives", 3);
  store.SetFloat("volume", 0.1f);
  store.SetString("name", "Robo");
  store.Flush();
  store.SetInt("lives", 3);  // unchanged: traced, but nothing to save
  EXPECT_FALSE(store.Dirty());
  store.DeleteKey("lives");
  store.DeleteKey("never set");
  store.DeleteAll();
  const std::vector<std::string> expected = {
      "lives int 3",     "volume float 0.1", "name string Robo", "lives int 3",
      "lives deleted ", "name deleted ",    "volume deleted ",
  };
  EXPECT_EQ(trace, expected);
}

TEST_F(PreferenceStoreTest, MissingFileOpensEmptyAndWritesOnlyOnChange) {
  PreferenceStore store;
  EXPECT_TRUE(store.Open(path_));
  EXPECT_EQ(store.Path(), path_);
  EXPECT_FALSE(store.Dirty());
  store.Flush();
  store.EndOfFrame(0);
  EXPECT_FALSE(fs::exists(path_));
  store.SetInt("x", 1);
  store.EndOfFrame(0.1);
  EXPECT_TRUE(fs::exists(path_));
}

TEST_F(PreferenceStoreTest, CorruptFileIsKeptAsideAndStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"empty file", ""},
      {"not xml", "this is not xml <"},
      {"unclosed", "<prefs><pref key=\"a\" type=\"int\" value=\"1\"/>"},
      {"wrong root", "<settings><pref key=\"a\" type=\"int\" value=\"1\"/></settings>"},
      {"unknown element", "<prefs><item key=\"a\" type=\"int\" value=\"1\"/></prefs>"},
      {"missing key", "<prefs><pref type=\"int\" value=\"1\"/></prefs>"},
      {"missing type", "<prefs><pref key=\"a\" value=\"1\"/></prefs>"},
      {"missing value", "<prefs><pref key=\"a\" type=\"int\"/></prefs>"},
      {"bad type", "<prefs><pref key=\"a\" type=\"bool\" value=\"1\"/></prefs>"},
      {"bad int", "<prefs><pref key=\"a\" type=\"int\" value=\"12x\"/></prefs>"},
      {"int out of range", "<prefs><pref key=\"a\" type=\"int\" value=\"99999999999\"/></prefs>"},
      {"empty int", "<prefs><pref key=\"a\" type=\"int\" value=\"\"/></prefs>"},
      {"bad float", "<prefs><pref key=\"a\" type=\"float\" value=\"1.5.2\"/></prefs>"},
      {"float out of range", "<prefs><pref key=\"a\" type=\"float\" value=\"1e99\"/></prefs>"},
      {"repeated key",
       "<prefs><pref key=\"a\" type=\"int\" value=\"1\"/><pref key=\"a\" type=\"int\" value=\"2\"/></prefs>"},
      {"one bad among good",
       "<prefs><pref key=\"good\" type=\"int\" value=\"1\"/><pref key=\"a\" type=\"int\" value=\"x\"/></prefs>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path_ + ".corrupt");
    Log::Clear();
    WriteText(path_, c.text);

    PreferenceStore store;
    EXPECT_FALSE(store.Open(path_));
    EXPECT_FALSE(store.HasKey("good"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(ReadText(path_ + ".corrupt"), c.text);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(path_ + ".corrupt"), std::string::npos) << Log::Lines()[0];

    store.SetInt("new", 1);
    store.Flush();
    EXPECT_EQ(StoredInt("new"), 1);
    EXPECT_EQ(ReadText(path_ + ".corrupt"), c.text);
  }
}

TEST_F(PreferenceStoreTest, LaterCorruptFilesGetNumberedNames) {
  const std::string names[] = {".corrupt", ".corrupt.1", ".corrupt.2"};
  for (int i = 0; i < 3; ++i) {
    std::string text = "garbage " + std::to_string(i);
    WriteText(path_, text);
    PreferenceStore store;
    EXPECT_FALSE(store.Open(path_));
    EXPECT_EQ(ReadText(path_ + names[i]), text);
  }
  EXPECT_EQ(ReadText(path_ + ".corrupt"), "garbage 0");
}

TEST_F(PreferenceStoreTest, EndOfFrameWritesAtMostOncePerSecond) {
  struct Step {
    double time;
    int setTo;  // 0: no change this frame
    int onDisk;
    bool dirty;
  };
  const Step steps[] = {
      {0.0, 1, 1, false},  // first change writes at once
      {0.5, 2, 1, true},   // too soon, left pending
      {1.0, 0, 2, false},  // a second since the last write
      {1.2, 3, 2, true},
  };
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path_));
  for (const Step& s : steps) {
    SCOPED_TRACE(s.time);
    if (s.setTo) store.SetInt("v", s.setTo);
    store.EndOfFrame(s.time);
    EXPECT_EQ(StoredInt("v"), s.onDisk);
    EXPECT_EQ(store.Dirty(), s.dirty);
  }
  store.Flush();
  EXPECT_EQ(StoredInt("v"), 3);
  EXPECT_FALSE(store.Dirty());
}

TEST_F(PreferenceStoreTest, MemoryOnlyStoreNeverCreatesAFile) {
  fs::path old = fs::current_path();
  fs::current_path(dir_);
  PreferenceStore fresh;
  PreferenceStore reopened;
  EXPECT_TRUE(reopened.Open(""));
  for (PreferenceStore* store : {&fresh, &reopened}) {
    EXPECT_EQ(store->Path(), "");
    store->SetString("s", "x");
    store->EndOfFrame(0);
    store->SetInt("i", 1);
    store->EndOfFrame(5);
    store->Flush();
    EXPECT_FALSE(store->Dirty());
    EXPECT_EQ(store->GetInt("i"), 1);
  }
  fs::current_path(old);
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(PreferenceStoreTest, FailedWriteLogsStaysDirtyAndRetries) {
  std::string missing = (dir_ / "nowhere" / "prefs.xml").string();
  PreferenceStore store;
  ASSERT_TRUE(store.Open(missing));
  store.SetInt("v", 1);
  store.Flush();
  EXPECT_TRUE(store.Dirty());
  EXPECT_FALSE(fs::exists(missing));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].find(missing), std::string::npos);

  fs::create_directories(dir_ / "nowhere");
  store.Flush();
  EXPECT_FALSE(store.Dirty());
  PreferenceStore fresh;
  ASSERT_TRUE(fresh.Open(missing));
  EXPECT_EQ(fresh.GetInt("v"), 1);
}

TEST_F(PreferenceStoreTest, FailedWriteLeavesThePreviousFileUntouched) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path_));
  store.SetInt("v", 1);
  store.Flush();
  std::string before = ReadText(path_);

  fs::create_directory(path_ + ".tmp");  // the temporary file cannot be made
  store.SetInt("v", 2);
  store.EndOfFrame(10);
  EXPECT_TRUE(store.Dirty());
  EXPECT_EQ(ReadText(path_), before);
  EXPECT_EQ(Log::Lines().size(), 1u);
  store.EndOfFrame(10.5);  // a failed attempt still waits its second
  EXPECT_EQ(Log::Lines().size(), 1u);

  fs::remove(path_ + ".tmp");
  store.EndOfFrame(11);
  EXPECT_FALSE(store.Dirty());
  EXPECT_EQ(StoredInt("v"), 2);
}

}  // namespace
}  // namespace eng
