#pragma once
// The headless runner: starts a built-in build at index 0 and plays an input
// script at a fixed frame time, printing a readable trace (and JSON lines to
// a file on request). The same script gives the same trace.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct RunnerOptions {
  std::string scriptFile;      // empty: the built-in demo
  std::string scriptText;      // used instead of the file when set (tests)
  std::string traceFile;       // JSON lines; empty: none
  std::string build = "city";
  float frameTime = 1.0f / 60.0f;
  std::string prefsFile;       // empty: the default under the user's data folder
  bool memoryPrefs = false;    // keep the preference store in memory only
  std::string dataDir;         // streaming assets and resources
  bool online = false;
  bool printTrace = true;
};

struct RunResult {
  int exitCode = 0;
  int scriptErrors = 0;
  std::vector<std::string> scenes;    // scene names in load order
  std::vector<std::string> traceLines;  // the readable trace
};

// Parses command-line arguments; returns false (and writes why to `err`) on a
// bad option. `help` is set for --help.
bool ParseArguments(int argc, char** argv, RunnerOptions& options, bool& help, std::ostream& err);
void PrintHelp(std::ostream& out);

RunResult RunGame(const RunnerOptions& options, std::ostream& out, std::ostream& err);

// The built-in demo script of a build.
const char* DemoScript(const std::string& build = "city");

}  // namespace app
