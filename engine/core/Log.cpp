#include "engine/core/Log.h"

namespace eng {
namespace {
std::vector<std::string>& lines() {
  static std::vector<std::string> all;
  return all;
}
Log::Sink& sink() {
  static Log::Sink s;
  return s;
}
}  // namespace

void Log::Write(std::string_view line) {
  lines().emplace_back(line);
  if (sink()) sink()(line);
}

const std::vector<std::string>& Log::Lines() { return lines(); }

bool Log::Contains(std::string_view fragment) {
  for (const auto& l : lines())
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Clear() { lines().clear(); }

void Log::SetSink(Sink s) { sink() = std::move(s); }

}  // namespace eng
