// Each build's campaign played from the start-up scene through the menus on a
// fresh store: the scenes it loads, the result panels it shows and the
// progress it saves; the same campaign gives the same JSON trace byte for
// byte, and the same scenes, results and progress at 30, 60 and 120 frames a
// second.
#include <gtest/gtest.h>

#include "CampaignRun.h"
#include "app/Script.h"

namespace {

using scenetest::CampaignRun;
using scenetest::PlayCampaign;
using Strings = std::vector<std::string>;

struct Campaign {
  std::string build;
  Strings scenes;
  Strings results;
  std::map<std::string, std::string> saved;  // a key's last value
};

// A level the city campaign plays: the result panels it shows, and whether it
// was started by the failed panel's restart (no menu round before it).
struct CityLevel {
  const char* level;
  Strings panels;
  bool restarted = false;
};

// The chain, group by group: each level chosen by its open button on the
// menus, Main back to the menu after it.
const std::vector<CityLevel>& CityChain() {
  static const std::vector<CityLevel> chain{
      // The street group.
      {"Level1", {"timesup"}},
      {"Level1", {"success"}},
      {"Level2", {"success"}},
      {"Level3", {"failed"}},
      {"Level3", {"success"}, true},
      {"Level5", {"success"}},
      {"Level7", {"success"}},
      {"Level8", {"success"}},
      {"Level9", {"success"}},
      // The car group.
      {"Level2", {"success"}},
      {"Level3", {"success"}},
      {"Level5", {"RateusDia", "success"}},
      {"Level7", {"success"}},
      {"Level8", {"success"}},
      {"Level9", {"success"}},
      // The objectives group.
      {"Level2", {"success"}},
      {"Level3", {"success"}},
      {"Level5", {"success"}},
      {"Level6", {"success"}},
      {"Level7", {"success"}},
  };
  return chain;
}

Strings CityScenes() {
  Strings s{"GameStart"};
  for (const CityLevel& l : CityChain()) {
    if (!l.restarted) s.insert(s.end(), {"MainMenu", "MissionSelection", "LevelSelection"});
    s.push_back(l.level);
  }
  s.push_back("MainMenu");
  return s;
}

// The screens build: the choosers and the cut-scene, then from the menu
// through the first group button and the level list to each small list and
// its first level, and a last time to the animal list and its Back.
Strings ScreensScenes() {
  Strings s{"GameStart", "MainMenu", "MissionSelection", "HorseSelection", "AnimationScene", "MainMenu"};
  const std::pair<const char*, const char*> rounds[] = {
      {"MissionThreeSelection", "Heli1"}, {"MissionFourSelection", "jet1"}, {"MissionFifthSelection", "Enemies1"},
      {"MissionTwoSelection", "Truck1"},  {"CarSceneSelection", "Car1"},    {"HorselevelSelection", "Horse1"},
      {"HorselevelSelection", nullptr}};
  for (const auto& [list, level] : rounds) {
    s.insert(s.end(), {"MissionSelection", "LevelSelection", list});
    if (level) s.push_back(level);
    s.push_back("MainMenu");
  }
  return s;
}

Strings CityResults() {
  Strings r;
  for (const CityLevel& l : CityChain())
    for (const std::string& panel : l.panels) r.push_back(l.level + (": " + panel));
  return r;
}

const std::vector<Campaign>& Campaigns() {
  static const std::vector<Campaign> all{
      {"city",
       CityScenes(),
       CityResults(),
       // A success at build index i saves i - 2 for its group; each group's
       // Level9 opens the next group.
       {{"Missio1_levelOpen", "10"},
        {"Missio2_levelOpen", "10"},
        {"Missio3_levelOpen", "8"},
        {"MissionOpen", "3"},
        {"SelectedPlayer", "2"}}},
      {"dog",
       {"GameStart", "MainMenu", "LevelSelection", "Dog Run1", "MainMenu", "LevelSelection", "Dog Run1", "MainMenu",
        "LevelSelection", "Tournament1", "MainMenu", "LevelSelection", "Tournament1", "MainMenu", "LevelSelection",
        "Quick Race", "MainMenu"},
       {"Dog Run1: successcontent", "Dog Run1: failed", "Dog Run1: failed", "Tournament1: successs",
        "Tournament1: failed", "Tournament1: failed", "Quick Race: successs", "Quick Race: failed"},
       // The level end opens the second level; the reward screens of the level
       // end and of the lost run bank 500 each, the lost run also its 11 coins;
       // the tournament is bought for 1000, the two race wins bank 300 each
       // and the tournament win raises its stage.
       {{"Openedlevels", "2"},
        {"OpenTournment1", "1"},
        {"OpenTournment2", "0"},
        {"UnlockTournment1", "1"},
        {"HighScore", "95"},
        {"TotalCoins", "611"},
        {"TotalKeys", "2"}}},
      {"screens",
       ScreensScenes(),
       {},
       // Each list's first level open; a kill pays 100; the first group chosen.
       {{"Heli1", "1"},
        {"jet1", "1"},
        {"enemy1", "1"},
        {"Truck1", "1"},
        {"Carpref", "1"},
        {"Horse1", "1"},
        {"Cash", "100"},
        {"SelectedPlayer", "0"}}},
  };
  return all;
}

const Campaign& CampaignOf(const std::string& build) {
  for (const Campaign& c : Campaigns())
    if (c.build == build) return c;
  throw std::out_of_range(build);
}

class CampaignTest : public ::testing::TestWithParam<std::string> {};

// Unoptimised and sanitised builds play the city campaign some ten times
// slower (half a minute a play and more); there its one play above covers it,
// and the repeats below are left to the optimised build.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif

bool RepeatsTooSlow(const std::string& build) { return kSlowBuild && build == "city"; }

TEST_P(CampaignTest, PlaysItsLevelsAndSavesItsProgress) {
  const Campaign& want = CampaignOf(GetParam());
  const CampaignRun run = PlayCampaign(want.build);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.scenes, want.scenes);
  EXPECT_EQ(run.results, want.results);
  for (const auto& [key, value] : want.saved) EXPECT_EQ(run.saved.count(key) ? run.saved.at(key) : "-", value) << key;
}

TEST_P(CampaignTest, SameCampaignSameTraceBytes) {
  if (RepeatsTooSlow(GetParam())) GTEST_SKIP() << "the city campaign twice takes minutes in this build";
  const CampaignRun first = PlayCampaign(GetParam());
  const CampaignRun second = PlayCampaign(GetParam());
  ASSERT_FALSE(first.json.empty());
  EXPECT_TRUE(first.json == second.json) << "the JSON traces differ";
}

// The campaigns leave margins round every score tick and coin line, so even
// "HighScore" and "TotalCoins" come out exact at every frame rate.
TEST_P(CampaignTest, FrameRateChangesNoSceneResultOrProgress) {
  if (RepeatsTooSlow(GetParam())) GTEST_SKIP() << "the city campaign three times takes minutes in this build";
  const CampaignRun at60 = PlayCampaign(GetParam(), 1.0f / 60.0f);
  for (float frameTime : {1.0f / 30.0f, 1.0f / 120.0f}) {
    SCOPED_TRACE(1.0f / frameTime);
    const CampaignRun run = PlayCampaign(GetParam(), frameTime);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.scenes, at60.scenes);
    EXPECT_EQ(run.results, at60.results);
    EXPECT_EQ(run.saved, at60.saved);
  }
}

// The tour tools/run.sh plays: the city menus and a won level, then a dog run
// to its level end.
TEST(Tour, ShowsTheMenusAWonLevelAndADogRun) {
  const CampaignRun city = scenetest::PlayScriptOf("city", "tour_city.txt");
  EXPECT_EQ(city.exitCode, 0) << city.err;
  EXPECT_EQ(city.scenes, (Strings{"GameStart", "MainMenu", "MissionSelection", "LevelSelection", "Level2", "MainMenu"}));
  EXPECT_EQ(city.results, Strings{"Level2: success"});
  const CampaignRun dog = scenetest::PlayScriptOf("dog", "tour_dog.txt");
  EXPECT_EQ(dog.exitCode, 0) << dog.err;
  EXPECT_EQ(dog.scenes, (Strings{"GameStart", "MainMenu", "LevelSelection", "Dog Run1", "MainMenu"}));
  EXPECT_EQ(dog.results, (Strings{"Dog Run1: successcontent", "Dog Run1: failed"}));
  EXPECT_NE(dog.json.find(R"("kind":"quit")"), std::string::npos);
  // Paced to real time, its frames take about a minute.
  auto frames = [](const std::string& json) {
    const size_t at = json.rfind(R"("frame":)");
    return at == std::string::npos ? 0.0 : std::stod(json.substr(at + 8));
  };
  EXPECT_NEAR((frames(city.json) + frames(dog.json)) / 60.0, 60.0, 10.0);
}

// The city and dog campaigns and tours play by player inputs alone: no
// handler calls and no scene loads (a press of a hidden, disabled or locked
// button fails the run, which the cases above see in the exit code).
TEST(CampaignScripts, UseOnlyPlayerInputs) {
  for (const char* file : {"campaign_city.txt", "tour_city.txt", "campaign_dog.txt", "tour_dog.txt"})
    for (const app::ScriptLine& line : app::ParseScript(scenetest::ReadPlaythrough(file)))
      EXPECT_TRUE(line.command != "call" && line.command != "load") << file << " line " << line.number;
}

INSTANTIATE_TEST_SUITE_P(Builds, CampaignTest, ::testing::Values("city", "dog", "screens"),
                         [](const auto& info) { return info.param; });

}  // namespace
