// The real runner killed with SIGKILL at seeded random moments of a long
// script, with a fresh store and with one kept from an earlier whole run. After
// every kill the preference file must still open (never kept aside), its
// progress keys must not be below what the store started from, and every key
// must hold a value that a whole run from the same start wrote (or its start
// value): a kill leaves a whole old or whole new store, never a mix or a
// rollback.
//
// The scripts are the campaigns (playthrough/campaign_BUILD.txt; under the
// sanitizers the city tour for the long city campaign) or, while there are
// none, a few long playthroughs that save progress.
// GAME_KILL_SCRIPT=BUILD:PATH (PATH absolute or under the source tree) plays
// that one instead; GAME_KILL_COUNT sets the kills a script (default 200, 20
// under the sanitizers; half fresh, half kept). The fresh and the kept halves
// are two cases, so that a long campaign's kills run side by side.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "shell/SaveKeys.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Campaign {
  std::string name;
  std::string build;
  std::string script;  // relative to the source tree
  bool kept = false;   // the kills start from the store a whole run left
};

void PrintTo(const Campaign& c, std::ostream* os) {
  *os << c.build << ":" << c.script << (c.kept ? " (kept stores)" : " (fresh stores)");
}

std::vector<Campaign> Scripts() {
  if (const char* chosen = std::getenv("GAME_KILL_SCRIPT")) {
    std::string s = chosen;
    auto colon = s.find(':');
    if (colon != std::string::npos) return {{"chosen", s.substr(0, colon), s.substr(colon + 1)}};
  }
  // The campaigns, playthrough/campaign_BUILD.txt, when there are any.
  std::vector<Campaign> campaigns;
  for (const auto& entry : fs::directory_iterator(std::string(GAME_SOURCE_DIR) + "/playthrough")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("campaign_") || !name.ends_with(".txt")) continue;
    const std::string build = name.substr(9, name.size() - 13);
    campaigns.push_back({"Campaign_" + build, build, "playthrough/" + name});
  }
  std::sort(campaigns.begin(), campaigns.end(), [](auto& a, auto& b) { return a.name < b.name; });
#ifdef __SANITIZE_ADDRESS__
  // Sanitised, the city campaign's two whole runs alone take over a minute;
  // its kills play the city tour instead (the menus and a won level, which
  // saves progress).
  for (Campaign& c : campaigns)
    if (c.build == "city") c = {"Tour_city", "city", "playthrough/tour_city.txt"};
#endif
  if (!campaigns.empty()) return campaigns;
  return {
      {"CityKills", "city", "playthrough/kills.txt"},
      {"DogRunToLevelEnd", "dog", "tests/scenes/scripts/dog_run_level_end.txt"},
      {"TournamentWin", "dog", "playthrough/race_tournament_win.txt"},
  };
}

// Each script twice: its kills on fresh stores, and on kept ones.
std::vector<Campaign> Campaigns() {
  std::vector<Campaign> cases;
  for (Campaign c : Scripts()) {
    const std::string name = c.name;
    c.name = name + "_Fresh";
    cases.push_back(c);
    c.name = name + "_Kept";
    c.kept = true;
    cases.push_back(c);
  }
  return cases;
}

// Under the sanitizers a run is about five times slower, so fewer kills.
#ifdef __SANITIZE_ADDRESS__
constexpr int kDefaultKills = 20;
#else
constexpr int kDefaultKills = 200;
#endif

int KillCount() {
  const char* n = std::getenv("GAME_KILL_COUNT");
  return n ? std::max(2, std::atoi(n)) : kDefaultKills;
}

// Runs killed at once: half the machine, at least 4, at most 8.
int Workers() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 4, 8); }

// Keys that only go up as the game is played, each with the lowest value a
// saved one may become: the level lists clamp a count past their last level
// (or group) back to it when they open, which opens no less.
struct ProgressKey {
  std::string key;
  const SaveKeys::ClampRule* rule = nullptr;
  int Floor(int saved) const { return rule && saved > rule->highAbove ? rule->highValue : saved; }
};

std::vector<ProgressKey> ProgressKeys() {
  std::vector<ProgressKey> keys = {{std::string(SaveKeys::HighScore)},
                                   {std::string(SaveKeys::Openedlevels)},
                                   {std::string(SaveKeys::MissionOpen), &SaveKeys::MissionOpenRule}};
  for (auto k : SaveKeys::OpenTournment) keys.push_back({std::string(k)});
  for (auto k : SaveKeys::MissionLevelOpen) keys.push_back({std::string(k), &SaveKeys::LevelOpenRule});
  return keys;
}

// Each key's values as "VALUE (TYPE)", the way the trace writes them.
using Written = std::map<std::string, std::set<std::string>>;

Written PrefWrites(const fs::path& trace) {
  Written written;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    auto e = nlohmann::json::parse(line);
    if (e["kind"] != "pref") continue;
    const std::string text = e["text"];
    auto eq = text.find(" = ");
    if (eq != std::string::npos) written[text.substr(0, eq)].insert(text.substr(eq + 3));
  }
  return written;
}

std::string TypeOf(const std::string& valueAndType) {
  auto open = valueAndType.rfind(" (");
  return open == std::string::npos ? "" : valueAndType.substr(open + 2, valueAndType.size() - open - 3);
}

// The key's value in the store as the trace would write it, read as type.
std::string ValueAs(const eng::PreferenceStore& store, const std::string& key, const std::string& type) {
  if (type == "int") return std::to_string(store.GetInt(key)) + " (int)";
  if (type == "float") {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, store.GetFloat(key));
    return std::string(buf, res.ptr) + " (float)";
  }
  return store.GetString(key) + " (string)";
}

// Every key the whole run wrote, with its value in the store (or absent).
std::map<std::string, std::string> Snapshot(const eng::PreferenceStore& store, const Written& keys) {
  std::map<std::string, std::string> values;
  for (const auto& [key, seen] : keys) {
    if (!store.HasKey(key)) continue;
    std::string value;
    for (const std::string& v : seen)
      if ((value = ValueAs(store, key, TypeOf(v))) == v) break;
    values[key] = value;
  }
  return values;
}

std::string ScriptPath(const Campaign& c) {
  return c.script.starts_with("/") ? c.script : std::string(GAME_SOURCE_DIR) + "/" + c.script;
}

// Starts the runner on folder/prefs.xml; a whole run also writes folder/trace.jsonl.
pid_t Start(const Campaign& c, const fs::path& folder, bool trace) {
  const std::string script = ScriptPath(c);
  const std::string prefs = (folder / "prefs.xml").string();
  const std::string traceFile = (folder / "trace.jsonl").string();
  const char* argv[] = {GAME_BINARY, "--build", c.build.c_str(), "--script", script.c_str(), "--prefs",
                        prefs.c_str(), trace ? "--trace" : nullptr, traceFile.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, GAME_BINARY, &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Exit code of a whole run (-1 when it did not exit), and its wall time.
int RunWhole(const Campaign& c, const fs::path& folder, std::chrono::microseconds& wall) {
  const auto began = Clock::now();
  pid_t pid = Start(c, folder, true);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  wall = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began);
  return WEXITSTATUS(status);
}

struct Kill {
  fs::path folder;
  bool kept = false;
  std::chrono::microseconds delay{};
  bool finished = false;  // the run ended before the kill
  bool spawned = false;
};

class StoreKill : public testing::TestWithParam<Campaign> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("game_kill." + std::to_string(::getpid()) + "." + GetParam().name);
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_P(StoreKill, AKilledRunLeavesAWholeStoreThatNeverGoesBack) {
  const Campaign& c = GetParam();
  ASSERT_TRUE(fs::is_regular_file(ScriptPath(c))) << c.script;

  // Whole runs: from nothing, then (beside the kills) from the store that left.
  const fs::path fresh = root_ / "whole-fresh", kept = root_ / "whole-kept";
  fs::create_directories(fresh);
  fs::create_directories(kept);
  std::chrono::microseconds wall[2];
  ASSERT_EQ(RunWhole(c, fresh, wall[0]), 0) << "the script must play cleanly";
  fs::copy_file(fresh / "prefs.xml", kept / "prefs.xml");
  int keptExit = -1;
  std::thread keptRun([&] { keptExit = RunWhole(c, kept, wall[1]); });

  // The kill moments: seeded, spread over a whole run's wall time; the even
  // ones on fresh stores, the odd ones on kept stores.
  std::vector<Kill> kills;
  std::mt19937_64 seed(20261230);
  for (int i = 0; i < KillCount(); ++i) {
    const auto delay = std::chrono::microseconds(static_cast<std::int64_t>(
        static_cast<double>(seed() >> 11) / 9007199254740992.0 * static_cast<double>(wall[0].count())));
    if ((i % 2 == 1) != c.kept) continue;
    Kill& k = kills.emplace_back();
    k.folder = root_ / ("kill-" + std::to_string(i));
    k.kept = c.kept;
    k.delay = delay;
    fs::create_directories(k.folder);
    if (k.kept) fs::copy_file(fresh / "prefs.xml", k.folder / "prefs.xml");
  }
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i; (i = next++) < kills.size();) {
      Kill& k = kills[i];
      pid_t pid = Start(c, k.folder, false);
      if (pid < 0) continue;
      k.spawned = true;
      std::this_thread::sleep_for(k.delay);  // a real process, killed at a real moment
      k.finished = waitpid(pid, nullptr, WNOHANG) == pid;
      if (!k.finished) {
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
  };
  std::vector<std::thread> workers;
  for (int n = 1; n < Workers(); ++n) workers.emplace_back(worker);
  for (auto& w : workers) w.join();
  keptRun.join();
  ASSERT_EQ(keptExit, 0) << "the script must play cleanly from a kept store";

  const Written wroteFresh = PrefWrites(fresh / "trace.jsonl");
  const Written wroteKept = PrefWrites(kept / "trace.jsonl");
  eng::PreferenceStore start;
  ASSERT_TRUE(start.Open((fresh / "prefs.xml").string()));
  Written all = wroteFresh;
  for (const auto& [k, v] : wroteKept) all[k].insert(v.begin(), v.end());
  const std::map<std::string, std::string> keptStart = Snapshot(start, all);
  for (const char* key : {"TotalCoins", "TotalKeys"})
    if (wroteFresh.count(key) == 0) std::cout << c.name << ": the script writes no " << key << "\n";

  int leftTemporary = 0, noFile = 0, finished = 0;
  for (const Kill& k : kills) {
    SCOPED_TRACE(k.folder.filename().string() + (k.kept ? " (kept store)" : " (fresh store)"));
    ASSERT_TRUE(k.spawned);
    finished += k.finished;
    for (const auto& entry : fs::directory_iterator(k.folder)) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".corrupt"), std::string::npos) << name;
      leftTemporary += name.ends_with(".tmp");
    }
    const fs::path prefs = k.folder / "prefs.xml";
    if (!fs::exists(prefs)) {
      EXPECT_FALSE(k.kept) << "the kept store is gone";
      ++noFile;
      continue;
    }
    eng::PreferenceStore store;
    ASSERT_TRUE(store.Open(prefs.string())) << "the file no longer parses";
    const Written& wrote = k.kept ? wroteKept : wroteFresh;
    const std::map<std::string, std::string> now = Snapshot(store, all);
    for (const auto& [key, value] : now) {
      auto before = k.kept ? keptStart.find(key) : keptStart.end();
      const bool written = wrote.count(key) && wrote.at(key).count(value);
      EXPECT_TRUE(written || (before != keptStart.end() && before->second == value))
          << key << " = " << value << " was never written";
    }
    if (!k.kept) continue;
    for (const ProgressKey& p : ProgressKeys()) {
      if (!start.HasKey(p.key)) continue;
      EXPECT_TRUE(store.HasKey(p.key)) << p.key << " is gone";
      EXPECT_GE(store.GetInt(p.key), p.Floor(start.GetInt(p.key))) << p.key << " went back";
    }
  }
  std::cout << c.name << ": whole runs " << wall[0].count() / 1000 << " and " << wall[1].count() / 1000 << " ms; " << kills.size() << " kills, " << finished
            << " after the run ended, " << noFile << " before the first save, " << leftTemporary
            << " left a temporary file (killed mid-save)\n";
}

INSTANTIATE_TEST_SUITE_P(Scripts, StoreKill, testing::ValuesIn(Campaigns()),
                         [](const testing::TestParamInfo<Campaign>& info) { return info.param.name; });

}  // namespace
