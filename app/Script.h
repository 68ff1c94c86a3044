#pragma once
// The runner's script language, one command a line ('#' starts a comment):
//   wait SECONDS | frames N | press OBJECT | call Class.method [arg]
//   key NAME | keydown NAME | keyup NAME | touch X Y | swipe left|right|up|down
//   button NAME down|up | axis NAME VALUE | tilt X Y Z | network on|off
//   load NAME|INDEX | quit
#include <string>
#include <vector>

namespace app {

struct ScriptLine {
  int number = 0;
  std::string command;
  std::vector<std::string> args;
};

// Splits a script into commands; blank and comment lines are dropped.
std::vector<ScriptLine> ParseScript(const std::string& text);

}  // namespace app
