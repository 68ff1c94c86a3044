#pragma once
// Plays a script on the dog build from a fresh store, with a test's own
// component added to one of its scenes, and reads the trace back.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "app/Runner.h"
#include "engine/core/World.h"
#include "scenes/Builds.h"

namespace scenetest {

// Plays `o`'s script with the trace kept and an in-memory store.
inline app::RunResult RunKeepingTrace(app::RunnerOptions o) {
  o.keepTrace = true;
  o.memoryPrefs = true;
  o.printTrace = false;
  std::ostringstream out, err;
  app::RunResult r = app::RunGame(o, out, err);
  EXPECT_EQ(r.exitCode, 0) << err.str();
  return r;
}

// `extra` runs after the builder of the scene named `scene`.
inline app::RunResult PlayDogBuild(const std::string& scriptText, const std::string& scene,
                                   const std::function<void(eng::World&)>& extra) {
  app::RunnerOptions o;
  o.customBuild = scenes::MakeBuild("dog");
  for (eng::SceneDef& def : o.customBuild.scenes) {
    if (def.name != scene) continue;
    auto build = def.build;
    def.build = [build, extra](eng::World& w) {
      build(w);
      extra(w);
    };
  }
  o.scriptText = scriptText;
  return RunKeepingTrace(o);
}

// The first trace line from `from` on that holds `fragment`, or -1.
inline int FindLine(const app::RunResult& r, const std::string& fragment, int from = 0) {
  for (int i = from; i < static_cast<int>(r.traceLines.size()); ++i)
    if (r.traceLines[i].find(fragment) != std::string::npos) return i;
  return -1;
}

}  // namespace scenetest
