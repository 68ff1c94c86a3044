/*
 * Checks the helpers that keep saved progress within range: clamping a stored number and writing
 * it back, creating a missing key with zero, and building the key name for a level group.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/SaveKeys.h"

using eng::PlayerPrefs;

TEST(SaveKeys, ClampAndWriteBack) {
  struct Case {
    const char* key;
    SaveKeys::ClampRule rule;
    int saved;  // -999: missing
    int expected;
  };
  // The rules allow 1 to 8 for levels, 1 to 9 for missions and 1 to 4 for the short lists. A
  // missing key counts as too low and becomes 1; 12 levels become 8, and values on a limit stay.
  const Case cases[] = {
      {"Missio1_levelOpen", SaveKeys::LevelOpenRule, -999, 1}, {"Missio2_levelOpen", SaveKeys::LevelOpenRule, 12, 8},
      {"Missio2_levelOpen", SaveKeys::LevelOpenRule, 7, 7},    {"MissionOpen", SaveKeys::MissionOpenRule, 0, 1},
      {"MissionOpen", SaveKeys::MissionOpenRule, 9, 9},        {"MissionOpen", SaveKeys::MissionOpenRule, 10, 9},
      {"Carpref", SaveKeys::SmallLevelsRule, -999, 1},         {"Carpref", SaveKeys::SmallLevelsRule, 5, 4},
      {"Carpref", SaveKeys::SmallLevelsRule, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " " << c.saved);
    eng::World w;
    if (c.saved != -999) PlayerPrefs::SetInt(c.key, c.saved);
    EXPECT_EQ(SaveKeys::ClampAndWriteBack(c.key, c.rule), c.expected);
    // The default of -1 lies outside the ranges, so a result that was returned but not stored
    // would fail here.
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.expected);
  }
}

TEST(SaveKeys, CreateWithZeroOnlyWhenTheReadEqualsTheDefault) {
  eng::World w;
  SaveKeys::CreateWithZero("UnlockTournment1", 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("UnlockTournment1"));
  // Reading with -1 tells a stored 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("UnlockTournment1", -1), 0);
  // A stored 1 differs from the default 0, so the call leaves it alone.
  PlayerPrefs::SetInt("UnlockTournment2", 1);
  SaveKeys::CreateWithZero("UnlockTournment2", 0);
  EXPECT_EQ(PlayerPrefs::GetInt("UnlockTournment2"), 1);
  // Groups count from 0 and key names from 1, so group 3 is the last one and group 4 gets an empty
  // key.
  EXPECT_EQ(SaveKeys::LevelOpenKey(3), "Missio4_levelOpen");
  EXPECT_TRUE(SaveKeys::LevelOpenKey(4).empty());
}
