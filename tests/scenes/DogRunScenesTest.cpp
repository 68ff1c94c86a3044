#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "modes/CoinsUpdate.h"
#include "modes/Corner.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/SkyCont.h"
#include "modes/SwatControllertest.h"
#include "scenes/Builds.h"
#include "ScriptFiles.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Index of the first trace line at or after `from` holding `fragment`, or -1.
int Find(const app::RunResult& r, const std::string& fragment, int from = 0) {
  for (int i = from; i < static_cast<int>(r.traceLines.size()); ++i)
    if (r.traceLines[i].find(fragment) != std::string::npos) return i;
  return -1;
}
}  // namespace

// Each run level: the runner makes the three turns of its course with the
// turn controls, keeps to the inner lane past the side hazards, and its
// fourth leg ends the level at the end markers: the end view, the success
// content over the failed dialog, one more opened level, the next stage.
TEST(DogRunScenes, EveryLevelEndsAtItsEndMarkersAfterThreeTurns) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    eng::ResetStatics();
    eng::World w;
    w.SetBuild(scenes::MakeBuild("dog"));
    ASSERT_TRUE(w.LoadSceneNow(6 + level));
    ASSERT_EQ(w.activeSceneName(), "Dog Run" + std::to_string(level));
    w.RunFrame(kFrame);
    for (const char* tag : {"PlayerAni_Con", "Player", "Score_update", "MainCamera", "Player_Panel"})
      EXPECT_NE(w.FindWithTag(tag), nullptr) << tag;
    int turns = 0;
    bool wasOpen = false;
    for (int frame = 0; frame < 60 * 120 && !w.Find("failed"); ++frame) {
      if (Corner::AtCorner && !wasOpen) {
        w.RunFrames(20, kFrame);  // well inside the zone
        ASSERT_TRUE(eng::PressButton(w, level % 2 ? "TurnLeft" : "TurnRight"));
        ++turns;
      }
      wasOpen = Corner::AtCorner;
      w.RunFrame(kFrame);
    }
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(SwatControllertest::yRotation, level % 2 ? 90.0f : -90.0f);  // on the fourth leg
    EXPECT_NE(w.Find("successcontent"), nullptr);
    EXPECT_NE(w.Find("LevelMagicbox"), nullptr);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Openedlevels", 0), 2);
    EXPECT_EQ(SkyCont::loadlevelno, 2);
    EXPECT_FALSE(eng::Log::Contains("Player deathhhh") || eng::Log::Contains("Stumble") ||
                 eng::Log::Contains("Missed the turn"));
    EXPECT_GT(CoinsUpdate::Score, 0);
  }
}

TEST(DogRunScenes, PlaythroughTurnsTwoCornersThenStumblesFallsAndSavesTheHighScore) {
  app::RunnerOptions o;
  o.build = "dog";
  o.scriptText = scenetest::ReadTestScript("dog_run_playthrough.txt");
  o.keepTrace = true;
  o.memoryPrefs = true;
  o.printTrace = false;
  std::ostringstream out, err;
  const app::RunResult r = app::RunGame(o, out, err);
  EXPECT_EQ(r.exitCode, 0) << err.str();
  EXPECT_EQ(r.scenes.back(), "Dog Run1 (7)");
  int at = Find(r, "scene     Dog Run1");
  for (const char* step : {"MoveRight", "MoveLeft", "PlayerCoin off", "MoveDown", "press     TurnLeft",
                           "Left click0", "Player At corner", "Left click0", "press     TurnLeft", "Left click1",
                           "Player At corner", "Left click1", "press     TurnLeft", "Left click2",
                           "press     TurnRight", "Right click2", "MissionFailed", "object    failed on",
                           "timescale 0", "pref      HighScore ="}) {
    const int next = Find(r, step, at + 1);
    ASSERT_GE(next, 0) << "missing after line " << at << ": " << step;
    at = next;
  }
  EXPECT_EQ(Find(r, "Missed the turn"), -1);
  EXPECT_EQ(Find(r, "no active button"), -1);
  const std::string& saved = r.traceLines[at];
  EXPECT_EQ(saved.find("HighScore = 0 "), std::string::npos) << saved;
}
