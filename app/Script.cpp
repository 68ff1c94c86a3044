/*
 * Cuts script text into numbered commands and their words, without checking whether a command
 * exists.
 */
#include "app/Script.h"

#include <sstream>
#include <string_view>

namespace app {

std::vector<ScriptLine> ParseScript(const std::string& text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::vector<ScriptLine> lines;
  std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Dropped lines are counted too, so error messages name the line an editor shows.
    ++number;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    ScriptLine line;
    line.number = number;
    if (!(words >> line.command)) continue;
    for (std::string w; words >> w;) line.args.push_back(w);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace app
