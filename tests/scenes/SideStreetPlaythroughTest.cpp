#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MissionRun.h"
#include "ScriptFiles.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {
const std::vector<std::string> kSideStreet = {"Gangster1_fire", "Gangster1_Fighter", "Gangster1_Axeman",
                                              "Gangster1_AxemanG4"};

// A store where Level5 of the group is won (its list opens to Level7) and
// the groups up to `missionOpen` can be chosen; and the frame time played at.
struct Group {
  const char* button;
  const char* levelOpenKey;
  int missionOpen;
  int framesPerSecond;
};

void PrintTo(const Group& g, std::ostream* os) { *os << g.button << " at " << g.framesPerSecond << " fps"; }

// The script with every press of the Group1 button made on `button`.
std::string ForGroup(std::string script, const std::string& button) {
  const std::string from = "press Group1", to = "press " + button;
  for (size_t at = script.find(from); at != std::string::npos; at = script.find(from, at + to.size()))
    script.replace(at, from.size(), to);
  return script;
}
}  // namespace

class SideStreetPlaythrough : public ::testing::TestWithParam<Group> {};

// The same side-street script wins Level7 in the street group and in the car
// group, where the level also holds the parked car and the swap point, and
// at the frame rates the campaigns are compared at: its aim has little room.
TEST_P(SideStreetPlaythrough, ThreeSideStreetKillsWinLevelSevenAndOpenLevelsEightAndNine) {
  const Group& g = GetParam();
  eng::World world;
  eng::PlayerPrefs::SetInt("MissionOpen", g.missionOpen);
  eng::PlayerPrefs::SetInt(g.levelOpenKey, 6);
  const std::string script = ForGroup(scenetest::ReadPlaythrough("sidestreet.txt"), g.button);
  const scenetest::MissionRun o =
      scenetest::PlayMissionScript(world, script, "Level7", kSideStreet, {}, 1.0f / static_cast<float>(g.framesPerSecond));
  scenetest::ExpectWonByKills(o, 3);
  EXPECT_FALSE(o.died.count("Gangster1_Axeman"));
  EXPECT_EQ(eng::PlayerPrefs::GetInt(g.levelOpenKey), 8);
  scenetest::ExpectListOpensTo(world, 9);
}

INSTANTIATE_TEST_SUITE_P(Groups, SideStreetPlaythrough,
                         ::testing::Values(Group{"Group1", "Missio1_levelOpen", 1, 60},
                                           Group{"Group2", "Missio2_levelOpen", 2, 60},
                                           Group{"Group1", "Missio1_levelOpen", 1, 30},
                                           Group{"Group1", "Missio1_levelOpen", 1, 120}),
                         [](const ::testing::TestParamInfo<Group>& info) {
                           return std::string(info.param.button) + "At" + std::to_string(info.param.framesPerSecond);
                         });
