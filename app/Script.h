#pragma once
// The runner's script language, one command a line ('#' starts a comment).
// The commands and what each does are listed in Runner's help and the README.
// A UTF-8 byte-order mark at the start of the text is skipped.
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
