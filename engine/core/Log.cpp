#include "engine/core/Log.h"

namespace eng {
namespace {
struct Capture {
  Ring<std::string> lines{Log::kCapacity};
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
  c.lines.PushSlot().assign(line);
  if (c.lines.overwrote()) ++c.dropped;
  if (c.sink) c.sink(line);
}

const Ring<std::string>& Log::Lines() { return capture().lines; }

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
