/*
 * Stamps each event with the current frame and time, stores it in the ring and hands it to the
 * listener; the queries scan the kept events, so dropped ones are not found.
 */
#include "engine/core/Trace.h"

namespace eng {

void Trace::Add(std::string_view kind, std::initializer_list<std::string_view> text) {
  // Until SetClock supplies the pointers, events are stamped frame 0, time 0.
  const Stamp stamp{frame_ ? *frame_ : 0, time_ ? *time_ : 0.0};
  if (events_.Push(stamp, {kind}, text)) {
    // The entry just pushed is the last one, so the listener gets views into the ring, not the
    // caller's pieces.
    if (listener_) listener_(EventAt(events_, events_.size() - 1));
    return;
  }
  if (!listener_) return;
  std::string joined;  // too long to keep: the listener still hears it
  for (std::string_view p : text) joined += p;
  listener_({stamp.frame, stamp.time, kind, joined});
}

std::vector<std::string> Trace::Texts(std::string_view kind) const {
  std::vector<std::string> out;
  for (size_t i = 0; i < events_.size(); ++i)
    if (events_.key(i) == kind) out.emplace_back(events_.text(i));
  return out;
}

size_t Trace::Count(std::string_view kind) const {
  size_t n = 0;
  for (size_t i = 0; i < events_.size(); ++i)
    if (events_.key(i) == kind) ++n;
  return n;
}

bool Trace::Contains(std::string_view kind, std::string_view fragment) const {
  for (size_t i = 0; i < events_.size(); ++i)
    if (events_.key(i) == kind && events_.text(i).find(fragment) != std::string_view::npos) return true;
  return false;
}

}  // namespace eng
