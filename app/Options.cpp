/*
 * Maps the command line onto RunnerOptions through CLI11. describe registers the options and their
 * help for both callers: ParseArguments parses into the caller's struct, while PrintHelp builds
 * the same set just to print it. Options that are not given keep the struct's defaults.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "app/Numbers.h"
#include "scenes/Builds.h"

namespace app {
namespace {

// Keep this in step with the commands ScriptPlayer::execute accepts; nothing ties the two
// together.
constexpr const char* kScriptLines =
    "Script lines (one a line, '#' starts a comment):\n"
    "  wait SECONDS | frames N | press OBJECT | call Class.method [arg]\n"
    "  key NAME | keydown NAME | keyup NAME | button NAME down|up | axis NAME VALUE | tilt X Y Z [over SECONDS]\n"
    "  touch X Y | swipe left|right|up|down | touchdown ID X Y | touchmove ID X Y | touchup ID\n"
    "  hold OBJECT down|up | drag OBJECT DX DY | joystick NAME X Y | joystick NAME release\n"
    "  network on|off | load NAME|INDEX | quit\n";

void describe(CLI::App& cli, RunnerOptions& o) {
  std::string builds;
  for (const auto& n : scenes::BuildNames()) builds += (builds.empty() ? "" : ", ") + n;
  cli.description("Plays a built-in build headless from a script and prints its trace.");
  cli.footer(kScriptLines);
  cli.add_option("--script", o.scriptFile, "play FILE instead of the built-in demo")->type_name("FILE");
  cli.add_option("--trace", o.traceFile, "also write the trace to FILE as JSON lines")->type_name("FILE");
  cli.add_option("--build", o.build, "built-in build to start (" + builds + "; default city)")->type_name("NAME");
  cli.add_option("--frame-time", o.frameTime, "fixed frame time (default 1/60)")
      ->type_name("SECONDS")
      ->check(CLI::Validator(
          [](std::string& s) -> std::string {
            // Gets the raw text, and an empty return means accepted. The limits 0.0001 and 1
            // themselves pass, while "0.5s" already fails in parseFloat.
            float v = 0;
            if (parseFloat(s, v) && v >= kShortestFrameTime && v <= kLongestFrameTime) return {};
            return "takes seconds from 0.0001 to 1";
          },
          ""));
  cli.add_option("--prefs", o.prefsFile, "preference store file (default under the user's data folder)")
      ->type_name("FILE");
  cli.add_option("--data", o.dataDir, "streaming-assets and resources folder (default: the game's data folder)")
      ->type_name("DIR");
  cli.add_flag("--online", o.online, "the network is reachable (default: offline)");
  cli.add_flag("--real-time", o.realTime, "pace every frame to real time, as on a phone");
}

}  // namespace

bool ParseArguments(int argc, const char* const* argv, RunnerOptions& options, bool& help, std::ostream& err) {
  help = false;
  CLI::App cli{"", "game"};
  describe(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Asking for help is not a failure, so the function still returns true. This handler has to
    // come first because CallForHelp derives from ParseError.
    help = true;
  } catch (const CLI::ParseError& e) {
    err << "game: " << e.what() << " (see --help)\n";
    return false;
  }
  return true;
}

void PrintHelp(std::ostream& out) {
  // describe needs a struct to bind to; nothing is parsed here, so it keeps its defaults.
  RunnerOptions unused;
  CLI::App cli{"", "game"};
  describe(cli, unused);
  out << cli.help();
}

}  // namespace app
