/*
 * Keeps one process-wide capture and sink, made on first use, and sends each line to both. A line
 * the capture refuses as too long still reaches the sink, joined in a temporary string, and is
 * lost if no sink is set.
 */
#include "engine/core/Log.h"

#include <charconv>

namespace eng {
namespace {
struct LogState {
  Log::Capture lines{Log::kCapacity, Log::kTextBytes};
  Log::Sink sink;
};
LogState& capture() {
  static LogState c;
  return c;
}
}  // namespace

void Log::Write(std::string_view label, int value) {
  // Sixteen characters hold any 32-bit int: the longest, -2147483648, takes 11, so the
  // conversion's error code needs no check.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Write({label, std::string_view(digits, static_cast<size_t>(end - digits))});
}

void Log::Write(std::initializer_list<std::string_view> line) {
  LogState& c = capture();
  if (c.lines.Push({}, {}, line)) {
    if (c.sink) c.sink(c.lines.text(c.lines.size() - 1));
    return;
  }
  if (!c.sink) return;
  std::string joined;  // too long to keep: the sink still hears it
  for (std::string_view p : line) joined += p;
  c.sink(joined);
}

Log::LineView Log::Lines() { return LineView(capture().lines); }

size_t Log::Dropped() { return capture().lines.dropped(); }

bool Log::Contains(std::string_view fragment) {
  for (std::string_view l : Lines())
    if (l.find(fragment) != std::string_view::npos) return true;
  return false;
}

void Log::Clear() { capture().lines.clear(); }

void Log::SetSink(Sink s) { capture().sink = std::move(s); }

}  // namespace eng
