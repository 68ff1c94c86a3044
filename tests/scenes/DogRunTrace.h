#pragma once
// Playing the dog build from its start with a test script, and reading the
// trace it leaves.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/Runner.h"
#include "DogBuildRun.h"
#include "ScriptFiles.h"

namespace dogtrace {

inline app::RunResult Play(const char* script) {
  app::RunnerOptions o;
  o.build = "dog";
  o.scriptText = scenetest::ReadTestScript(script);
  return scenetest::RunKeepingTrace(o);
}

// The first trace line at or after `from` holding `fragment`, or -1.
inline int Find(const app::RunResult& r, const std::string& fragment, int from = 0) {
  return scenetest::FindLine(r, fragment, from);
}
inline int Count(const app::RunResult& r, const std::string& fragment) {
  int n = 0;
  for (const std::string& line : r.traceLines) n += line.find(fragment) != std::string::npos;
  return n;
}
// The trace holds `steps` in this order after the scene `scene` loaded.
inline void ExpectInOrder(const app::RunResult& r, std::initializer_list<const char*> steps,
                          const char* scene = "scene     Dog Run1") {
  int at = Find(r, scene);
  ASSERT_GE(at, 0);
  for (const char* step : steps) {
    const int next = Find(r, step, at + 1);
    ASSERT_GE(next, 0) << "missing after line " << at << ": " << step;
    at = next;
  }
}

}  // namespace dogtrace
