#pragma once
// A robot-mission playthrough and what it showed, sampled after every frame
// while `level` is the active scene: when the robot was defeated, when the
// hub's success, failed and time-up panels first showed (also once an ending
// switched the hub's camera off), and when each
// watched gangster died. `more` samples anything else after every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptFiles.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "combat/HitCounters.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "player/RobotHealth.h"
#include "shell/GameDialogs_qx08.h"

namespace scenetest {

struct MissionRun {
  std::map<std::string, double> died;  // watched name -> game time of death
  double defeat = -1, success = -1, failed = -1, timesUp = -1;
  int errors = 0;
  std::string err;

  double LastDeath() const {
    double last = -1;
    for (const auto& [name, t] : died) last = std::max(last, t);
    return last;
  }
};

// Plays the script text itself (PlayMission reads it from playthrough/), at
// `frameTime` frames.
inline MissionRun PlayMissionScript(eng::World& world, const std::string& script, const std::string& level,
                                    const std::vector<std::string>& watched, const std::function<void()>& more = {},
                                    float frameTime = 1.0f / 60.0f) {
  StartBuild(world, "city");
  MissionRun run;
  eng::Ref<GameDialogs_qx08> hub;  // kept when an ending switches its camera off
  auto sample = [&] {
    if (more) more();
    if (world.activeSceneName() != level) return;
    const double now = eng::Time::time();
    for (const std::string& name : watched)
      if (eng::GameObject* g = world.Find(name))
        if (!run.died.count(name) && DeadEnemy(g)) run.died[name] = now;
    eng::GameObject* robot = world.FindWithTag("Player");
    RobotHealth* health = robot ? robot->GetComponentInChildren<RobotHealth>() : nullptr;
    if (run.defeat < 0 && health && health->defeated()) run.defeat = now;
    if (GameDialogs_qx08* found = world.FindObjectOfType<GameDialogs_qx08>()) hub = found;
    if (!hub) return;
    if (run.success < 0 && hub->success->activeSelf()) run.success = now;
    if (run.failed < 0 && hub->failed->activeSelf()) run.failed = now;
    if (run.timesUp < 0 && hub->timesup->activeSelf()) run.timesUp = now;
  };
  const scenetest::ScriptOutcome played = scenetest::PlayScript(world, script, sample, frameTime);
  run.errors = played.errors;
  run.err = played.err;
  return run;
}

inline MissionRun PlayMission(eng::World& world, const std::string& file, const std::string& level,
                              const std::vector<std::string>& watched, const std::function<void()>& more = {},
                              float frameTime = 1.0f / 60.0f) {
  const std::string script = ReadPlaythrough(file);
  EXPECT_FALSE(script.empty()) << file;
  return PlayMissionScript(world, script, level, watched, more, frameTime);
}

// A level won by `kills` watched deaths: every line carried out, no defeat,
// the success panel 12 s after the last death (the end camera 2 s, then
// 10 s), no failed dialog.
inline void ExpectWonByKills(const MissionRun& o, size_t kills) {
  EXPECT_EQ(o.errors, 0) << o.err;
  EXPECT_EQ(o.died.size(), kills);
  EXPECT_LT(o.defeat, 0.0);
  EXPECT_GT(o.success, 0.0);
  EXPECT_NEAR(o.success - o.LastDeath(), 12.0, 0.1);
  EXPECT_LT(o.failed, 0.0);
}

// The level list on screen opens its buttons "Level1".."Level<last>" and
// keeps the next one locked.
inline void ExpectListOpensTo(eng::World& world, int last) {
  ASSERT_EQ(world.activeSceneName(), "LevelSelection");
  for (int i = 1; i <= last + 1 && i <= 9; ++i) {
    const std::string level = "Level" + std::to_string(i);
    SCOPED_TRACE(level);
    EXPECT_EQ(world.Find(level)->GetComponent<eng::Button>()->IsInteractable(), i <= last);
  }
}

}  // namespace scenetest
