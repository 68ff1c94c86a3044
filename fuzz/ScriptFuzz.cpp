// libFuzzer target: the runner's script parser on arbitrary text. Every
// parsed line must be a real, numbered, non-blank line of the text, its words
// free of blanks and comments, and the lines written back out one command a
// line must parse to the same script.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/Script.h"

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "script fuzz: %s\n", what);
  std::abort();
}

bool IsWord(std::string_view w) {
  if (w.empty()) return false;
  for (unsigned char c : w)
    if (std::isspace(c) || c == '#') return false;
  return true;
}

bool SameLines(const std::vector<app::ScriptLine>& a, const std::vector<app::ScriptLine>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].number != b[i].number || a[i].command != b[i].command || a[i].args != b[i].args) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<app::ScriptLine> lines = app::ParseScript(text);

  std::size_t lineCount = 1;
  for (char c : text) lineCount += c == '\n';
  int last = 0;
  for (const app::ScriptLine& line : lines) {
    Check(line.number > last, "line numbers do not rise");
    Check(static_cast<std::size_t>(line.number) <= lineCount, "a line number past the end of the text");
    Check(IsWord(line.command), "a command with blanks or a comment in it");
    for (const std::string& arg : line.args) Check(IsWord(arg), "an argument with blanks or a comment in it");
    last = line.number;
  }

  // Written back each on its own line number, behind one byte-order mark
  // (the parser skips exactly one).
  std::string out = "\xEF\xBB\xBF";
  int at = 1;
  for (const app::ScriptLine& line : lines) {
    for (; at < line.number; ++at) out += "\n";
    out += line.command;
    for (const std::string& arg : line.args) out += " " + arg;
  }
  Check(SameLines(app::ParseScript(out), lines), "the script written back parses differently");
  return 0;
}
