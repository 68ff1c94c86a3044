#pragma once
// What a player or the platform would see, in order: scene loads, objects
// switched on or off, ad requests, audio plays, preference writes, opened
// links and intents, quit, time-scale changes and log lines. Each event
// carries the frame number and game time at which it happened.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

  void Add(std::string_view kind, std::string text);
  const std::vector<TraceEvent>& events() const { return events_; }
  // Events of one kind, oldest first.
  std::vector<std::string> Texts(std::string_view kind) const;
  size_t Count(std::string_view kind) const;
  bool Contains(std::string_view kind, std::string_view fragment) const;
  void Clear() { events_.clear(); }
  void SetListener(Listener l) { listener_ = std::move(l); }
  // Where frame and time come from; set by the world.
  void SetClock(const uint64_t* frame, const double* time) {
    frame_ = frame;
    time_ = time;
  }
  // Recording of object switches can be turned off (they are many).
  bool recordObjectSwitches = true;

 private:
  std::vector<TraceEvent> events_;
  Listener listener_;
  const uint64_t* frame_ = nullptr;
  const double* time_ = nullptr;
};

}  // namespace eng
