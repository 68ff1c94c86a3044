/*
 * Runs a whole game session without a screen and reports on it. RunGame settles the script, build,
 * frame time and trace file first, so bad input ends the run before a world exists. It then hooks
 * one listener on the world's trace, which prints lines, feeds the JSON writer and gathers what
 * the summary shows. ScriptPlayer drives the frames, and the exit code is worked out last from its
 * errors and the state of the trace file.
 */
#include "app/Runner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/TraceWriter.h"
#include "engine/core/Program.h"
#include "engine/core/World.h"
#include "scenes/Builds.h"

#ifndef GAME_DATA_DIR
#define GAME_DATA_DIR "data"
#endif

namespace app {
namespace {

std::string readable(const eng::TraceEvent& e) {
  char head[64];
  std::snprintf(head, sizeof head, "[frame %5llu  t %8.3f] ", static_cast<unsigned long long>(e.frame), e.time);
  std::string kind(e.kind);
  // Pads short kinds to nine characters so the texts line up: "scene" gains four spaces. A longer
  // kind is kept whole and pushes its text to the right.
  kind.resize(std::max<size_t>(kind.size(), 9), ' ');
  return head + kind + " " + std::string(e.text);
}

// An unset or empty variable falls through to the next choice: XDG_DATA_HOME, then .local/share
// under HOME, then the temporary folder.
std::string defaultPrefsFile() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return (base / "robot-hero-city" / "prefs.xml").string();
}

// Reads the script file into `text`; returns why it cannot, or an empty string.
std::string readScript(const std::string& path, std::string& text) {
  namespace fs = std::filesystem;
  // Passing ec keeps status from throwing; a failure other than the two cases below shows when the
  // file is opened.
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return "no script file " + path;
  if (status.type() == fs::file_type::directory) return "script " + path + " is a directory";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read script " + path;
  // Asks for one byte more than the limit, so a file of exactly 1048576 bytes passes and a larger
  // one is noticed without being read whole.
  std::string data(kMaxScriptBytes + 1, '\0');
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  if (in.bad()) return "cannot read script " + path;
  data.resize(static_cast<size_t>(in.gcount()));
  if (data.size() > kMaxScriptBytes)
    return "script " + path + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
  text = std::move(data);
  return {};
}

}  // namespace

// Names other than screens and dog get the city script; RunGame itself refuses a build it cannot
// find. The waits are timed against the running scenes, so a change to their speeds, delays or
// order can call for new numbers here.
const char* DemoScript(const std::string& build) {
  if (build == "screens")
    return R"(# Built-in demo of the screens build: dog chooser, animal chooser, cut-scene.
wait 0.5
press play
wait 1.5                      # the mission-group screen with the dog chooser
press rightButton
press rightButton             # dog 3 shown
press LeftButton
press LeftButton              # back to dog 1
press PlayButton              # player mode: the animal chooser
wait 0.5
press Next
press Select                  # on to the cut-scene
wait 5                        # the car drives, then the menu loads (no level chosen)
key Escape
wait 0.5
press ButtonYes
)";
  if (build == "dog")
    return R"(# Built-in demo of the dog build: a run of "Dog Run1" from the main menu (lane
# changes, a jump, a slide, two corners, then two missteps ending the run), Main back
# to the menu, and the exit dialog.
wait 0.5
press play
wait 1.5                      # the level list
press Level1                  # "Dog Run1": the runner sets off by itself
wait 0.5
key left                      # left lane
wait 0.4
swipe right                   # centre
wait 0.4
key up                        # jump
wait 1.5
swipe down                    # slide
wait 3.1                      # into the first corner zone
press TurnLeft                # the turn point turns the runner left
wait 7.85                     # along the second leg into its corner zone
press TurnLeft
wait 3.25
press TurnLeft                # misstep outside a corner: a stumble
wait 2
press TurnRight               # a second misstep within 8 s: the fall
wait 1.5                      # the failed dialog, high score saved
press Btn_Main                 # Main: back to the menu
wait 1.5
key Escape                    # the Back key opens the exit dialog
wait 0.5
press ButtonYes               # Yes quits
)";
  return R"(# Built-in demo: start-up, main menu, Play, mission group, level list, a level whose
# intro plays, pause and resume, a success, Next back to the menu, the next level open,
# and the exit dialog closing the app.
wait 0.5                      # offline, the start-up scene goes on to the main menu at once
press play
wait 1.5                      # Play loads the next build index after a second
press Group1
wait 1.5
press Level2                  # the level list's second button (build index 5)
wait 0.5
press PlayGamee               # the intro's play button
wait 4.5
press playbtn
wait 1
press btn_Paused              # the clock's pause dialog
wait 1
press Btn_Resume
wait 1
call GameDialogs_qx08.Dia_Success
wait 0.5
press Btn_Next                # back to the main menu
wait 0.5
press play
wait 1.5
press Group1
wait 1.5                      # the level list now opens the next levels
press Back
wait 0.5
press Back
wait 0.5
key Escape                    # the Back key opens the exit dialog
wait 0.5
press ButtonYes               # Yes quits
)";
}

RunResult RunGame(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
  RunResult result;
  auto fail = [&](const std::string& why) {
    err << "game: " << why << "\n";
    result.exitCode = 2;
    return result;
  };
  // Script text wins over a file, and a file over the demo. An empty file plays no commands, since
  // the demo is chosen by the empty path and not by the empty text.
  std::string scriptText = options.scriptText;
  if (scriptText.empty()) {
    if (options.scriptFile.empty()) {
      scriptText = DemoScript(options.build);
    } else if (std::string why = readScript(options.scriptFile, scriptText); !why.empty()) {
      return fail(why);
    }
  }
  eng::Build build = options.customBuild.scenes.empty() ? scenes::MakeBuild(options.build) : options.customBuild;
  if (build.scenes.empty()) return fail("no built-in build named " + options.build);
  // Negated so that NaN, which fails both comparisons, is refused too. ParseArguments checks the
  // same range, but options filled in by code come straight here.
  if (!(options.frameTime >= kShortestFrameTime && options.frameTime <= kLongestFrameTime))
    return fail("the frame time must be from 0.0001 to 1 s");
  TraceWriter json;
  if (!options.traceFile.empty() && !json.Open(options.traceFile))
    return fail("cannot write trace " + options.traceFile);

  eng::ResetProgram();
  eng::World world;
  std::map<std::string, std::string> savedKeys;
  std::map<std::string, int> adRequests;
  // Listens before anything runs, so start-up lines (a save kept aside) show.
  world.trace().SetListener([&](const eng::TraceEvent& e) {
    if (options.printTrace || options.keepTrace) {
      std::string line = readable(e);
      if (options.printTrace) out << line << "\n";
      if (options.keepTrace) result.traceLines.push_back(std::move(line));
    }
    json.Write(e);
    if (e.kind == "scene") result.scenes.emplace_back(e.text);
    if (e.kind == "pref") {
      // Splits at the first separator: "coins = 50" is stored as key coins with value 50, and a
      // later event for that key replaces it. Text without " = " leaves the map alone.
      auto eq = e.text.find(" = ");
      if (eq != std::string_view::npos) savedKeys[std::string(e.text.substr(0, eq))] = e.text.substr(eq + 3);
    }
    // Counts by first word; with no space, find gives npos and substr takes the whole text.
    if (e.kind == "ad") adRequests[std::string(e.text.substr(0, e.text.find(' ')))]++;
  });

  auto& settings = world.platform().settings;
  settings.isAndroid = true;
  settings.reachability =
      options.online ? eng::NetworkReachability::ViaLocalAreaNetwork : eng::NetworkReachability::NotReachable;
  std::string data = options.dataDir.empty() ? std::string(GAME_DATA_DIR) : options.dataDir;
  settings.streamingAssetsPath = data;
  settings.resourcesPath = data;
  if (!options.memoryPrefs) {
    std::string prefs = options.prefsFile.empty() ? defaultPrefsFile() : options.prefsFile;
    std::error_code ec;
    // A bare file name has no parent, so no folder is made and persistentDataPath is set to empty
    // text.
    std::filesystem::path folder = std::filesystem::path(prefs).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    settings.persistentDataPath = folder.string();
    world.prefs().Open(prefs);
  }

  world.SetBuild(std::move(build));
  world.LoadSceneNow(0);
  // The callback flushes the JSON after each frame, so a run that stops midway does not hold back
  // the lines of finished frames.
  ScriptPlayer player(world, options.frameTime, err, [&] { json.Flush(); });
  // Has to precede the first RunFrame for that frame to be paced as well.
  if (options.realTime) player.PaceToRealTime();
  player.RunFrame();
  player.Play(ParseScript(scriptText));
  world.prefs().Flush();
  json.Flush();
  result.scriptErrors = player.errors();
  result.pacedFrames = player.pacer().pacedFrames();

  if (options.printTrace) {
    out << "\nsummary\n  scenes visited:";
    for (const auto& s : result.scenes) out << " " << s << ";";
    out << "\n  ad requests:";
    for (const auto& [op, n] : adRequests) out << " " << op << " x" << n << ";";
    out << "\n  saved keys:";
    for (const auto& [k, v] : savedKeys) out << " " << k << " = " << v << ";";
    out << "\n  links opened: " << world.platform().os.openedUrls().size()
        << "\n  quit: " << (world.quitRequested() ? "yes" : "no") << "\n";
  }
  // The listener refers to savedKeys and adRequests, which are destroyed before world because they
  // are declared after it. Clearing it keeps an event raised during teardown from reaching dead
  // maps.
  world.trace().SetListener({});
  result.exitCode = result.scriptErrors ? 1 : 0;
  // Checked after the last flush; an incomplete trace outranks script errors and turns exit code 1
  // into 2.
  if (json.isOpen() && !json.good()) {
    err << "game: could not write all of trace " << options.traceFile << "\n";
    result.exitCode = 2;
  }
  return result;
}

}  // namespace app
