#pragma once
// The headless runner: starts a built-in build at index 0, runs the start-up
// scene's first frame, then plays an input script at a fixed frame time,
// printing a readable trace (and JSON lines to a file on request). The same
// offline script gives the same trace.
//
// Exit codes: 0 the script ran cleanly; 1 some script lines could not be
// carried out; 2 the run could not start (bad script file, build or trace
// file) or the trace file could not be written in full.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

// Largest script file the runner reads.
inline constexpr size_t kMaxScriptBytes = 1 << 20;

struct RunResult {
  int exitCode = 0;
  int scriptErrors = 0;
  std::vector<std::string> scenes;      // scene names in load order
  std::vector<std::string> traceLines;  // the readable trace, with keepTrace
  unsigned long long pacedFrames = 0;   // frames paced to real time
};

RunResult RunGame(const RunnerOptions& options, std::ostream& out, std::ostream& err);

// The built-in demo script of a build.
const char* DemoScript(const std::string& build = "city");

}  // namespace app
