#include "engine/core/Trace.h"

namespace eng {

void Trace::Add(std::string_view kind, std::string text) {
  TraceEvent& e = events_.PushSlot();
  if (events_.overwrote()) ++dropped_;
  e.frame = frame_ ? *frame_ : 0;
  e.time = time_ ? *time_ : 0.0;
  e.kind.assign(kind);
  e.text = std::move(text);
  if (listener_) listener_(e);
}

std::vector<std::string> Trace::Texts(std::string_view kind) const {
  std::vector<std::string> out;
  for (const auto& e : events_)
    if (e.kind == kind) out.push_back(e.text);
  return out;
}

size_t Trace::Count(std::string_view kind) const {
  size_t n = 0;
  for (const auto& e : events_)
    if (e.kind == kind) ++n;
  return n;
}

bool Trace::Contains(std::string_view kind, std::string_view fragment) const {
  for (const auto& e : events_)
    if (e.kind == kind && e.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace eng
