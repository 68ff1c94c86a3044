#include "engine/core/Log.h"

namespace eng {
namespace {
struct Capture {
  std::deque<std::string> lines;
  size_t dropped = 0;
  Log::Sink sink;
};
Capture& capture() {
  static Capture c;
  return c;
}
}  // namespace

void Log::Write(std::string_view line) {
  Capture& c = capture();
  if (c.lines.size() >= kCapacity) {
    c.lines.pop_front();
    ++c.dropped;
  }
  c.lines.emplace_back(line);
  if (c.sink) c.sink(line);
}

const std::deque<std::string>& Log::Lines() { return capture().lines; }

size_t Log::Dropped() { return capture().dropped; }

bool Log::Contains(std::string_view fragment) {
  for (const auto& l : capture().lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  capture().lines.clear();
  capture().dropped = 0;
}

void Log::SetSink(Sink s) { capture().sink = std::move(s); }

}  // namespace eng
