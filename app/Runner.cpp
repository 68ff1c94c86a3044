#include "app/Runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "app/Script.h"
#include "engine/core/Program.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "scenes/Builds.h"

#ifndef GAME_DATA_DIR
#define GAME_DATA_DIR "data"
#endif

namespace app {
namespace {

constexpr double kLongestWait = 3600.0;

std::string jsonEscape(const std::string& s) {
  std::string out;
  out.reserve(s.size() + 2);
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

std::string readable(const eng::TraceEvent& e) {
  char head[64];
  std::snprintf(head, sizeof head, "[frame %5llu  t %8.3f] ", static_cast<unsigned long long>(e.frame), e.time);
  std::string kind = e.kind;
  kind.resize(std::max<size_t>(kind.size(), 9), ' ');
  return head + kind + " " + e.text;
}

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

bool parseFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end && *end == '\0' && !s.empty() && std::isfinite(out);
}

bool parseInt(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (!end || *end != '\0' || s.empty() || v < -1000000000L || v > 1000000000L) return false;
  out = static_cast<int>(v);
  return true;
}

class ScriptPlayer {
 public:
  ScriptPlayer(eng::World& world, const RunnerOptions& options, std::ostream& err)
      : world_(world), options_(options), err_(err) {}

  int errors() const { return errors_; }
  bool quit() const { return quit_ || world_.quitRequested(); }

  void Play(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines) {
      if (quit()) return;
      std::string why = Execute(line);
      if (!why.empty()) {
        ++errors_;
        std::string msg = "script line " + std::to_string(line.number) + ": " + why;
        err_ << msg << "\n";
        world_.trace().Add("script", msg);
      }
    }
  }

 private:
  void frame() { world_.RunFrame(options_.frameTime); }
  void frames(int n) {
    for (int i = 0; i < n && !quit(); ++i) frame();
  }

  std::string Execute(const ScriptLine& l) {
    const auto& a = l.args;
    const std::string& c = l.command;
    auto need = [&](size_t n) { return a.size() == n; };
    if (c == "wait") {
      float s = 0;
      if (!need(1) || !parseFloat(a[0], s) || s < 0) return "wait takes a number of seconds";
      if (s > kLongestWait) return "wait is limited to " + std::to_string(static_cast<int>(kLongestWait)) + " s";
      double target = world_.clock().realtime + s;
      while (!quit() && world_.clock().realtime + 1e-9 < target) frame();
      return {};
    }
    if (c == "frames") {
      int n = 0;
      if (!need(1) || !parseInt(a[0], n) || n < 0) return "frames takes a whole number";
      frames(n);
      return {};
    }
    if (c == "press") {
      if (!need(1)) return "press takes an object name";
      if (!eng::PressButton(world_, a[0])) return "no active button named " + a[0];
      frame();
      return {};
    }
    if (c == "call") {
      if (a.empty() || a.size() > 2) return "call takes Class.method and at most one argument";
      auto dot = a[0].find('.');
      if (dot == std::string::npos) return "call takes Class.method";
      std::string cls = a[0].substr(0, dot), method = a[0].substr(dot + 1);
      eng::Component* comp = world_.FindComponentByClass(cls);
      if (!comp) return "no active component of class " + cls;
      if (!comp->classInfo().Find(method)) return cls + " has no operation " + method;
      eng::Value arg;
      if (a.size() == 2) arg = a[1];
      comp->CallOperation(method, arg);
      frame();
      return {};
    }
    if (c == "key" || c == "keydown" || c == "keyup") {
      if (!need(1)) return c + " takes a key name";
      if (c == "key") world_.input().QueueKeyPress(a[0]);
      if (c == "keydown") world_.input().QueueKeyDown(a[0]);
      if (c == "keyup") world_.input().QueueKeyUp(a[0]);
      frame();
      return {};
    }
    if (c == "touch") {
      float x = 0, y = 0;
      if (!need(2) || !parseFloat(a[0], x) || !parseFloat(a[1], y)) return "touch takes X Y";
      world_.input().QueueTap({x, y});
      frames(2);
      return {};
    }
    if (c == "swipe") {
      if (!need(1)) return "swipe takes left, right, up or down";
      const auto& s = world_.platform().settings;
      eng::Vector2 centre{s.screenWidth * 0.5f, s.screenHeight * 0.5f};
      float reach = s.screenHeight * 0.3f;
      eng::Vector2 delta;
      if (a[0] == "left") delta = {-reach, 0};
      else if (a[0] == "right") delta = {reach, 0};
      else if (a[0] == "up") delta = {0, reach};
      else if (a[0] == "down") delta = {0, -reach};
      else return "swipe takes left, right, up or down";
      constexpr int kSwipeFrames = 5;
      world_.input().QueueSwipe(centre, centre + delta, kSwipeFrames);
      frames(kSwipeFrames);
      return {};
    }
    if (c == "button") {
      if (!need(2) || (a[1] != "down" && a[1] != "up")) return "button takes NAME down|up";
      world_.input().QueueButton(a[0], a[1] == "down");
      frame();
      return {};
    }
    if (c == "axis") {
      float v = 0;
      if (!need(2) || !parseFloat(a[1], v)) return "axis takes NAME VALUE";
      world_.input().SetAxis(a[0], v);
      return {};
    }
    if (c == "tilt") {
      float x = 0, y = 0, z = 0;
      if (!need(3) || !parseFloat(a[0], x) || !parseFloat(a[1], y) || !parseFloat(a[2], z)) return "tilt takes X Y Z";
      world_.input().SetAcceleration({x, y, z});
      return {};
    }
    if (c == "network") {
      if (!need(1) || (a[0] != "on" && a[0] != "off")) return "network takes on or off";
      world_.platform().settings.reachability =
          a[0] == "on" ? eng::NetworkReachability::ViaLocalAreaNetwork : eng::NetworkReachability::NotReachable;
      return {};
    }
    if (c == "load") {
      if (!need(1)) return "load takes a scene name or build index";
      int index = 0;
      int before = world_.scenesLoaded();
      if (parseInt(a[0], index))
        world_.RequestLoad(index);
      else
        world_.RequestLoad(a[0]);
      frame();
      if (world_.scenesLoaded() == before) return "no scene " + a[0];
      return {};
    }
    if (c == "quit") {
      if (!a.empty()) return "quit takes no arguments";
      world_.platform().os.Quit();
      world_.RunFrame(0);  // lets the store flush on quit
      quit_ = true;
      return {};
    }
    return "unknown command " + c;
  }

  eng::World& world_;
  const RunnerOptions& options_;
  std::ostream& err_;
  int errors_ = 0;
  bool quit_ = false;
};

}  // namespace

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
    return R"(# Built-in demo of the dog build: start-up, main menu, exit dialog.
wait 1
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

void PrintHelp(std::ostream& out) {
  out << "usage: game [options]\n"
         "Plays a built-in build headless from a script and prints its trace.\n\n"
         "  --script FILE        play FILE instead of the built-in demo\n"
         "  --trace FILE         also write the trace to FILE as JSON lines\n"
         "  --build NAME         built-in build to start (";
  bool first = true;
  for (const auto& n : scenes::BuildNames()) {
    out << (first ? "" : ", ") << n;
    first = false;
  }
  out << "; default city)\n"
         "  --frame-time SECONDS fixed frame time (default 1/60)\n"
         "  --prefs FILE         preference store file (default under the user's data folder)\n"
         "  --data DIR           streaming-assets and resources folder (default: the game's data folder)\n"
         "  --online             the network is reachable (default: offline)\n"
         "  --help               this text\n\n"
         "Script lines: wait SECONDS, frames N, press OBJECT, call Class.method [arg], key NAME,\n"
         "keydown NAME, keyup NAME, touch X Y, swipe left|right|up|down, button NAME down|up,\n"
         "axis NAME VALUE, tilt X Y Z, network on|off, load NAME|INDEX, quit.\n";
}

bool ParseArguments(int argc, char** argv, RunnerOptions& o, bool& help, std::ostream& err) {
  help = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& dst) {
      if (i + 1 >= argc) {
        err << "game: " << arg << " needs a value\n";
        return false;
      }
      dst = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--script") {
      if (!value(o.scriptFile)) return false;
    } else if (arg == "--trace") {
      if (!value(o.traceFile)) return false;
    } else if (arg == "--build") {
      if (!value(o.build)) return false;
    } else if (arg == "--prefs") {
      if (!value(o.prefsFile)) return false;
    } else if (arg == "--data") {
      if (!value(o.dataDir)) return false;
    } else if (arg == "--online") {
      o.online = true;
    } else if (arg == "--frame-time") {
      std::string v;
      if (!value(v)) return false;
      if (!parseFloat(v, o.frameTime) || o.frameTime <= 0 || o.frameTime > 1) {
        err << "game: --frame-time takes seconds between 0 and 1\n";
        return false;
      }
    } else {
      err << "game: unknown option " << arg << " (see --help)\n";
      return false;
    }
  }
  return true;
}

RunResult RunGame(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
  RunResult result;
  std::string scriptText = options.scriptText;
  if (scriptText.empty()) {
    if (options.scriptFile.empty()) {
      scriptText = DemoScript(options.build);
    } else {
      std::ifstream in(options.scriptFile);
      if (!in) {
        err << "game: cannot read script " << options.scriptFile << "\n";
        result.exitCode = 2;
        return result;
      }
      std::ostringstream ss;
      ss << in.rdbuf();
      scriptText = ss.str();
    }
  }
  eng::Build build = scenes::MakeBuild(options.build);
  if (build.scenes.empty()) {
    err << "game: no built-in build named " << options.build << "\n";
    result.exitCode = 2;
    return result;
  }
  std::ofstream json;
  if (!options.traceFile.empty()) {
    json.open(options.traceFile);
    if (!json) {
      err << "game: cannot write trace " << options.traceFile << "\n";
      result.exitCode = 2;
      return result;
    }
  }

  eng::ResetProgram();
  eng::World world;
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
    std::filesystem::path folder = std::filesystem::path(prefs).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    settings.persistentDataPath = folder.string();
    world.prefs().Open(prefs);
  }

  std::map<std::string, std::string> savedKeys;
  std::map<std::string, int> adRequests;
  world.trace().SetListener([&](const eng::TraceEvent& e) {
    std::string line = readable(e);
    result.traceLines.push_back(line);
    if (options.printTrace) out << line << "\n";
    if (json.is_open())
      json << "{\"frame\":" << e.frame << ",\"time\":" << e.time << ",\"kind\":\"" << jsonEscape(e.kind)
           << "\",\"text\":\"" << jsonEscape(e.text) << "\"}\n";
    if (e.kind == "scene") result.scenes.push_back(e.text);
    if (e.kind == "pref") {
      auto eq = e.text.find(" = ");
      if (eq != std::string::npos) savedKeys[e.text.substr(0, eq)] = e.text.substr(eq + 3);
    }
    if (e.kind == "ad") adRequests[e.text.substr(0, e.text.find(' '))]++;
  });

  world.SetBuild(std::move(build));
  world.LoadSceneNow(0);
  ScriptPlayer player(world, options, err);
  player.Play(ParseScript(scriptText));
  world.prefs().Flush();
  result.scriptErrors = player.errors();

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
  world.trace().SetListener({});
  result.exitCode = result.scriptErrors ? 1 : 0;
  return result;
}

}  // namespace app
