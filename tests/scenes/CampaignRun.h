#pragma once
// A build's campaign (playthrough/campaign_BUILD.txt), or another script of
// playthrough/, played through the runner from the start-up scene on a fresh
// store, as `game --build BUILD --script ... --trace ...` plays it; what it showed is read back from the
// trace: the scenes loaded, the result panels that showed (with the scene
// they showed in) and the last value written to each saved key.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptFiles.h"
#include "app/Runner.h"

namespace scenetest {

struct CampaignRun {
  int exitCode = -1;
  std::string err;
  std::vector<std::string> scenes;   // names, in load order
  std::vector<std::string> results;  // "scene: panel", in order
  std::map<std::string, std::string> saved;  // key -> last value written
  std::string json;                  // the JSON-lines trace file, whole

  int SavedInt(const std::string& key) const {
    auto it = saved.find(key);
    return it == saved.end() ? -1 : std::stoi(it->second);
  }
};

// The panels that end a level, a run or a race.
inline const std::set<std::string>& ResultPanels() {
  static const std::set<std::string> panels{"success",  "failed", "timesup", "RateusDia",
                                            "successcontent", "loss", "successs"};
  return panels;
}

// Plays playthrough/`file` in `build`.
inline CampaignRun PlayScriptOf(const std::string& build, const std::string& file, float frameTime = 1.0f / 60.0f) {
  const std::filesystem::path trace =
      std::filesystem::temp_directory_path() / (build + "_" + std::to_string(::getpid()) + ".jsonl");
  app::RunnerOptions o;
  o.build = build;
  o.scriptText = ReadPlaythrough(file);
  o.traceFile = trace.string();
  o.frameTime = frameTime;
  o.memoryPrefs = true;
  o.printTrace = false;
  o.keepTrace = true;
  std::ostringstream out, err;
  const app::RunResult r = app::RunGame(o, out, err);

  CampaignRun run;
  run.exitCode = r.exitCode;
  run.err = err.str();
  std::string scene;
  // Readable lines: "[frame N  t T] KIND     TEXT", the kind padded to nine.
  for (const std::string& line : r.traceLines) {
    const size_t head = line.find("] ");
    if (head == std::string::npos) continue;
    const std::string rest = line.substr(head + 2);
    const std::string kind = rest.substr(0, rest.find(' '));
    const size_t at = std::max<size_t>(kind.size(), 9) + 1;
    const std::string text = at < rest.size() ? rest.substr(at) : std::string();
    if (kind == "scene") {
      scene = text.substr(0, text.rfind(" ("));
      run.scenes.push_back(scene);
    } else if (kind == "object" && text.size() > 3 && text.compare(text.size() - 3, 3, " on") == 0) {
      const std::string name = text.substr(0, text.size() - 3);
      if (ResultPanels().count(name)) run.results.push_back(scene + ": " + name);
    } else if (kind == "pref") {
      const size_t eq = text.find(" = ");
      if (eq == std::string::npos) continue;
      std::string value = text.substr(eq + 3);
      value = value.substr(0, value.find(" ("));
      run.saved[text.substr(0, eq)] = value;
    }
  }
  std::ifstream in(trace, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  run.json = bytes.str();
  std::filesystem::remove(trace);
  return run;
}

inline CampaignRun PlayCampaign(const std::string& build, float frameTime = 1.0f / 60.0f) {
  return PlayScriptOf(build, "campaign_" + build + ".txt", frameTime);
}

}  // namespace scenetest
