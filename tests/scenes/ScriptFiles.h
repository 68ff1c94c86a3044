#pragma once
// The scripts the scene tests play: playthroughs under playthrough/ and
// test-only scripts under tests/scenes/scripts/, read from the source tree;
// and the start every playthrough has: a build's start-up scene after its
// first frame, as the runner starts.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/core/World.h"
#include "scenes/Builds.h"

namespace scenetest {

inline std::string ReadSourceFile(const std::string& relative) {
  const std::string path = std::string(GAME_SOURCE_DIR) + "/" + relative;
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string ReadPlaythrough(const std::string& name) { return ReadSourceFile("playthrough/" + name); }
inline std::string ReadTestScript(const std::string& name) { return ReadSourceFile("tests/scenes/scripts/" + name); }

inline void StartBuild(eng::World& world, const std::string& build) {
  world.SetBuild(scenes::MakeBuild(build));
  world.LoadSceneNow(0);
  world.RunFrame(1.0f / 60.0f);
}

// What a played script reported: how many lines it refused, and why.
struct ScriptOutcome {
  int errors = 0;
  std::string err;
};

// Plays `script` on the world at `frameTime` frames, `sample` after every frame.
inline ScriptOutcome PlayScript(eng::World& world, const std::string& script, std::function<void()> sample,
                                float frameTime = 1.0f / 60.0f) {
  std::ostringstream err;
  app::ScriptPlayer player(world, frameTime, err, std::move(sample));
  player.Play(app::ParseScript(script));
  return {player.errors(), err.str()};
}

}  // namespace scenetest
