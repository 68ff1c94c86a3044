/*
 * Exercises PreferenceStore against real files: typed values, defaults, deletion, change tracing,
 * corrupt input, write timing, failed writes and competing writers. The fixture gives each test an
 * empty folder and a cleared log. Tests usually change one store, save through Flush or
 * EndOfFrame, then open a second store on the same path, so that what they check comes from disk
 * and not from memory. Dirty tells whether a change is still waiting to be saved, and several
 * tests count log lines to prove that a failure is reported once.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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

// Owns a folder named after the process id and the test, so that tests running side by side in
// several processes don't share files.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // A slash, as parameterised tests have in their names, would otherwise split the folder name
    // into nested paths.
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / ("prefs_" + std::to_string(::getpid()) + "_" + name);
    // An aborted earlier run with the same process id may have left files here.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "prefs.xml").string();
    // The log outlives a single test, so lines from an earlier one would upset the line counts.
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir_); }

  static void WriteText(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the caller opens it. Binary mode keeps line endings as given.
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Files in the test folder other than the preference file.
  std::vector<std::string> Others() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().string() != path_) out.push_back(entry.path().filename().string());
    return out;
  }
  // What a fresh store finds on disk for key.
  int StoredInt(const std::string& key) const {
    // Opening a separate store leaves out changes that the tested store still holds in memory. A
    // result of -1 means the key is not on disk, which includes a file that doesn't exist.
    PreferenceStore fresh;
    EXPECT_TRUE(fresh.Open(path_));
    return fresh.GetInt(key, -1);
  }

  fs::path dir_;
  std::string path_;
};

using Value = std::variant<int, float, std::string>;

// While it lives, writes to files of this process fail (file size limit 0).
class NoFileWrites {
 public:
  NoFileWrites() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process when a write passes the limit. Once it is ignored, the
    // write fails with an error instead, so this must come before the limit is lowered.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    // Only the soft limit drops; the hard limit stays, which lets the destructor raise the soft
    // one again.
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoFileWrites() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    // The handler goes back after the limit, so no write can meet the zero limit with the old
    // handler in place.
    std::signal(SIGXFSZ, oldHandler_);
  }
  // A copy would restore the limit and the handler a second time, possibly while another guard is
  // still active.
  NoFileWrites(const NoFileWrites&) = delete;
  NoFileWrites& operator=(const NoFileWrites&) = delete;

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

// Comparing bits tells -0.0f from 0.0f and lets a NaN match itself; == does neither.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_F(PreferenceStoreTest, EveryTypeRoundTripsThroughTheFile) {
  using Lim = std::numeric_limits<float>;
  // The keys matter as much as the values: one is made of markup, quotes and whitespace, and
  // another is empty.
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
  // Looks at the folder as well as the file, since a save goes through a temporary file.
  EXPECT_EQ(Others(), std::vector<std::string>{}) << "no temporary file is left behind";
  std::string text = ReadText(path_);
  EXPECT_NE(text.find("<prefs>"), std::string::npos);
  EXPECT_NE(text.find("<pref key=\"int zero\" type=\"int\" value=\"0\" />"), std::string::npos) << text;
  // The float 0.1f must be written in its short form, not as 0.100000001, and still read back to
  // the same bits.
  EXPECT_NE(text.find("value=\"0.1\""), std::string::npos) << text;

  PreferenceStore fresh;
  ASSERT_TRUE(fresh.Open(path_));
  EXPECT_FALSE(fresh.Dirty());
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(fresh.HasKey(key));
    if (auto* i = std::get_if<int>(&value)) {
      // The default 7 is not among the stored numbers, so a lookup that fell back to it would
      // show.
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
  // Zero and the empty string are stored on purpose: a store that took them for "not set" would
  // return the default instead.
  store.SetInt("i", 0);
  store.SetFloat("f", 0);
  store.SetString("s", "");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  // Each stored key answers only to its own type. For "i", GetInt gives the stored 0, while
  // GetFloat and GetString give 9.5 and "def"; no conversion takes place.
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
  // With no default passed, a missing key reads as zero or an empty string.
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
  // A key holds one value of one type, so the int 5 is gone and not kept beside the string.
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k"), "five");
  store.SetFloat("k", 5.5f);
  EXPECT_EQ(store.GetString("k", "none"), "none");
  EXPECT_EQ(store.GetFloat("k"), 5.5f);
  store.Flush();

  PreferenceStore fresh;
  ASSERT_TRUE(fresh.Open(path_));
  // Only the last type set may reach the file; an older entry for "k" would be a repeated key,
  // which makes Open reject the whole file.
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
  // Emptying the store is itself a change to save; otherwise "b" would come back at the next Open.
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
  // This store has no file, but Flush still clears Dirty, which lets the next check show that
  // setting an equal value doesn't raise it again.
  store.Flush();
  store.SetInt("lives", 3);  // unchanged: traced, but nothing to save
  EXPECT_FALSE(store.Dirty());
  store.DeleteKey("lives");
  store.DeleteKey("never set");
  store.DeleteAll();
  // Deletions pass the type "deleted" and an empty text, hence the trailing space. The key that
  // was never set leaves no entry, and DeleteAll reports only the keys still present, "name"
  // before "volume" although "volume" was set first.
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
  // With nothing changed, neither Flush nor EndOfFrame may create the file.
  store.Flush();
  store.EndOfFrame(0);
  EXPECT_FALSE(fs::exists(path_));
  store.SetInt("x", 1);
  // Comes only 0.1 s after the previous EndOfFrame and still writes, because that earlier call
  // saved nothing and so started no waiting time.
  store.EndOfFrame(0.1);
  EXPECT_TRUE(fs::exists(path_));
}

TEST_F(PreferenceStoreTest, CorruptFileIsKeptAsideAndStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Both range cases are well-formed numbers that don't fit: 99999999999 is above the int maximum
  // of 2147483647, and 1e99 is above the float maximum of about 3.4e38.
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
    // Without this the name would be taken by the previous case, and the store would pick a
    // numbered one.
    fs::remove(path_ + ".corrupt");
    Log::Clear();
    WriteText(path_, c.text);

    PreferenceStore store;
    EXPECT_FALSE(store.Open(path_));
    // One bad entry rejects the whole file, so even the valid "good" entry before it must not be
    // loaded.
    EXPECT_FALSE(store.HasKey("good"));
    EXPECT_FALSE(store.HasKey("a"));
    // The file is moved, not copied: its text is now under the ".corrupt" name and the original
    // path is free.
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(ReadText(path_ + ".corrupt"), c.text);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(path_ + ".corrupt"), std::string::npos) << Log::Lines()[0];

    // The store stays usable after the failed Open, and saving creates a new file without touching
    // the one set aside.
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
    // Each round finds the names of the earlier rounds taken: round 1 skips ".corrupt" and uses
    // ".corrupt.1".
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
  // The wait counts from the last write, not from the last change. The 2 set at 0.5 is written at
  // 1.0 with no new change, and the 3 set at 1.2 waits because only 0.2 s have passed.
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
  // Flush ignores the waiting time and saves the 3 at once.
  store.Flush();
  EXPECT_EQ(StoredInt("v"), 3);
  EXPECT_FALSE(store.Dirty());
}

TEST_F(PreferenceStoreTest, MemoryOnlyStoreNeverCreatesAFile) {
  fs::path old = fs::current_path();
  // Makes the test folder the working directory, so a file created under a relative name would
  // show up in the last check.
  fs::current_path(dir_);
  PreferenceStore fresh;
  PreferenceStore reopened;
  EXPECT_TRUE(reopened.Open(""));
  for (PreferenceStore* store : {&fresh, &reopened}) {
    EXPECT_EQ(store->Path(), "");
    store->SetString("s", "x");
    store->EndOfFrame(0);
    store->SetInt("i", 1);
    // Five seconds later the waiting time is over, so a store with a file would write here.
    store->EndOfFrame(5);
    store->Flush();
    EXPECT_FALSE(store->Dirty());
    EXPECT_EQ(store->GetInt("i"), 1);
  }
  // Has to be restored before TearDown deletes the folder, or the process would be left in a
  // directory that no longer exists.
  fs::current_path(old);
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(PreferenceStoreTest, FailedWriteLogsStaysDirtyAndRetries) {
  std::string missing = (dir_ / "nowhere" / "prefs.xml").string();
  PreferenceStore store;
  // A missing parent folder looks like a missing file to Open, so the problem only appears at the
  // first write.
  ASSERT_TRUE(store.Open(missing));
  store.SetInt("v", 1);
  store.Flush();
  EXPECT_TRUE(store.Dirty());
  EXPECT_FALSE(fs::exists(missing));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].find(missing), std::string::npos);

  fs::create_directories(dir_ / "nowhere");
  // No new SetInt is needed: the failed Flush kept the change pending, so this call tries again.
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

  {
    NoFileWrites full;  // the temporary file cannot be written
    store.SetInt("v", 2);
    store.EndOfFrame(10);
    EXPECT_TRUE(store.Dirty());
    // The new text goes to a temporary file first, so a failure there can't damage the saved one.
    EXPECT_EQ(ReadText(path_), before);
    EXPECT_EQ(Log::Lines().size(), 1u);
    store.EndOfFrame(10.5);  // a failed attempt still waits its second
    // A second attempt would have failed and logged again, so an unchanged count shows that none
    // was made.
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Others(), std::vector<std::string>{}) << "the failed temporary file is removed";
  }
  // Writes work again and one second has passed since the attempt at 10, so the pending 2 is
  // saved.
  store.EndOfFrame(11);
  EXPECT_FALSE(store.Dirty());
  EXPECT_EQ(StoredInt("v"), 2);
}

TEST_F(PreferenceStoreTest, NamesNearTheFileNameLimit) {
  struct Case {
    const char* what;
    bool corrupt;
  };
  for (const Case& c : {Case{"a whole file saves as usual", false}, Case{"a corrupt file stays untouched", true}}) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Log::Clear();
    // The 250 characters plus the 8 of ".corrupt" make 258, over the usual limit of 255. The whole
    // file must still save, so the temporary name can't be this name with a long suffix.
    const std::string path = (dir_ / std::string(250, 'p')).string();  // "<name>.corrupt" does not fit
    const std::string text = c.corrupt ? "garbage" : "<prefs><pref key=\"old\" type=\"int\" value=\"1\"/></prefs>";
    WriteText(path, text);

    PreferenceStore store;
    EXPECT_EQ(store.Open(path), !c.corrupt);
    EXPECT_EQ(store.HasKey("old"), !c.corrupt);
    store.SetInt("new", 2);
    store.EndOfFrame(0);
    store.Flush();
    if (c.corrupt) {
      // The later EndOfFrame and Flush must add no line of their own; the single one comes from
      // Open.
      ASSERT_EQ(Log::Lines().size(), 1u);
      EXPECT_NE(Log::Lines()[0].find("memory only"), std::string::npos) << Log::Lines()[0];
      EXPECT_EQ(ReadText(path), text) << "saved progress is never overwritten";
      EXPECT_EQ(store.GetInt("new"), 2) << "the store goes on in memory";
    } else {
      EXPECT_TRUE(Log::Lines().empty());
      PreferenceStore fresh;
      ASSERT_TRUE(fresh.Open(path));
      EXPECT_EQ(fresh.GetInt("old"), 1);
      EXPECT_EQ(fresh.GetInt("new"), 2);
    }
    // Only the file itself may remain, with no temporary file and no renamed copy.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  }
}

TEST_F(PreferenceStoreTest, TwoStoresOnOneFileWritingInTurnLeaveAWholeFile) {
  PreferenceStore a, b;
  ASSERT_TRUE(a.Open(path_));
  ASSERT_TRUE(b.Open(path_));
  for (int i = 1; i <= 20; ++i) {
    // Odd turns go to a and even ones to b. Each store still holds its own older number, so every
    // SetInt is a real change and every Flush writes.
    PreferenceStore& writer = i % 2 ? a : b;
    writer.SetInt("turn", i);
    writer.Flush();
    EXPECT_EQ(StoredInt("turn"), i);
    EXPECT_EQ(Others(), std::vector<std::string>{});
  }
}

TEST_F(PreferenceStoreTest, TwoProcessesWritingAtOnceLeaveAWholeFile) {
  // Each process saves its own key many times while the other does too; the
  // file must always read as a whole store of one of them.
  auto run = [this](const char* key) {
    PreferenceStore store;
    if (!store.Open(path_)) return false;
    const std::string padding(8192, 'x');  // widens the window of each write
    for (int i = 0; i < 150; ++i) {
      store.SetString("padding", padding);
      store.SetInt(key, i);
      store.Flush();
      // Flush returns nothing, so a failed write is seen by the store still being dirty.
      if (store.Dirty()) return false;
    }
    return true;
  };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit so that it doesn't go on into the rest of the test run, where
  // its TearDown would delete the folder the parent is still using.
  if (child == 0) ::_exit(run("child") ? 0 : 1);
  const bool parentOk = run("parent");
  int status = 0;
  // Both writers must be finished before the checks below, or a temporary file of the child could
  // still be there.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(parentOk);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  PreferenceStore fresh;
  EXPECT_TRUE(fresh.Open(path_)) << (Log::Lines().empty() ? "" : Log::Lines().back());
  // Either process may have written last, so only the padding, which both save, can be checked: a
  // mixed or cut file would not give exactly 8192 characters.
  EXPECT_EQ(fresh.GetString("padding").size(), 8192u);
  EXPECT_EQ(Others(), std::vector<std::string>{});
}

}  // namespace
}  // namespace eng
