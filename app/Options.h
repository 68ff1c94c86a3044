#pragma once
// The runner's options and its command line (parsed with CLI11, which also
// writes --help). Bad values are refused with a message naming the option.
#include <iosfwd>
#include <string>

#include "engine/scene/Build.h"

namespace app {

// Frame times the runner accepts, in seconds.
inline constexpr float kShortestFrameTime = 0.0001f;
inline constexpr float kLongestFrameTime = 1.0f;

struct RunnerOptions {
  std::string scriptFile;      // empty: the built-in demo
  std::string scriptText;      // used instead of the file when set (tests)
  std::string traceFile;       // JSON lines; empty: none
  std::string build = "city";
  eng::Build customBuild;      // used instead of `build` when it has scenes (tests)
  float frameTime = 1.0f / 60.0f;
  std::string prefsFile;       // empty: the default under the user's data folder
  bool memoryPrefs = false;    // keep the preference store in memory only
  std::string dataDir;         // streaming assets and resources
  bool online = false;
  bool realTime = false;       // pace every frame to real time
  bool printTrace = true;
  bool keepTrace = false;      // also keep the readable trace in RunResult (tests)
};

// Parses command-line arguments; returns false (and writes why to `err`) on a
// bad option. `help` is set for --help.
bool ParseArguments(int argc, const char* const* argv, RunnerOptions& options, bool& help, std::ostream& err);
void PrintHelp(std::ostream& out);

}  // namespace app
