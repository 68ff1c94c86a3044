#pragma once
// What a player or the platform would see, in order: scene loads, objects
// switched on or off, ad requests, audio plays, preference writes, opened
// links and intents, quit, time-scale changes and log lines. Each event
// carries the frame number and game time at which it happened.
//
// Every event goes to the listener as it happens (the runner streams them to
// its file). The trace itself keeps the last kCapacity events: older ones are
// dropped, and counted, so a long run holds constant memory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ring.h"

namespace eng {

struct TraceEvent {
  uint64_t frame = 0;
  double time = 0;
  std::string kind;
  std::string text;
};

class Trace {
 public:
  using Listener = std::function<void(const TraceEvent&)>;
  static constexpr size_t kCapacity = 16384;

  void Add(std::string_view kind, std::string text);
  // The events kept, oldest first.
  const Ring<TraceEvent>& events() const { return events_; }
  // Events dropped from the front since the last Clear.
  size_t dropped() const { return dropped_; }
  // Events of one kind, oldest first.
  std::vector<std::string> Texts(std::string_view kind) const;
  size_t Count(std::string_view kind) const;
  bool Contains(std::string_view kind, std::string_view fragment) const;
  void Clear() {
    events_.clear();
    dropped_ = 0;
  }
  // Hears every event, kept or not; an empty function removes it.
  void SetListener(Listener l) { listener_ = std::move(l); }
  // Where frame and time come from; set by the world.
  void SetClock(const uint64_t* frame, const double* time) {
    frame_ = frame;
    time_ = time;
  }
  // Recording of object switches can be turned off (they are many).
  bool recordObjectSwitches = true;

 private:
  Ring<TraceEvent> events_{kCapacity};
  size_t dropped_ = 0;
  Listener listener_;
  const uint64_t* frame_ = nullptr;
  const double* time_ = nullptr;
};

}  // namespace eng
