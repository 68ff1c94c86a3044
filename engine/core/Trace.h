#pragma once
// What a player or the platform would see, in order: scene loads, objects
// switched on or off, ad requests, audio plays, preference writes, opened
// links and intents, quit, time-scale changes and log lines. Each event
// carries the frame number and game time at which it happened.
//
// Every event goes to the listener as it happens (the runner streams them to
// its file). The trace itself keeps the last kCapacity events in fixed memory
// allocated when the world is made (kTextBytes of text in all, see
// engine/core/TextRing.h): older ones are dropped, and counted, so a long run
// holds constant memory and recording allocates nothing. An event's kind and
// text are views into the record: the listener reads them during its call.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TextRing.h"

namespace eng {

struct TraceEvent {
  uint64_t frame = 0;
  double time = 0;
  std::string_view kind;
  std::string_view text;
};

class Trace {
 public:
  using Listener = std::function<void(const TraceEvent&)>;
  static constexpr size_t kCapacity = 16384;
  static constexpr size_t kTextBytes = 1 << 20;

  void Add(std::string_view kind, std::string_view text) { Add(kind, {text}); }
  // The text is the pieces joined.
  void Add(std::string_view kind, std::initializer_list<std::string_view> text);
  struct Stamp {
    uint64_t frame = 0;
    double time = 0;
  };
  using Record = TextRing<Stamp>;
  static TraceEvent EventAt(const Record& r, size_t i) {
    return {r.stamp(i).frame, r.stamp(i).time, r.key(i), r.text(i)};
  }
  using Events = Record::View<TraceEvent, &EventAt>;
  // The events kept, oldest first.
  Events events() const { return Events(events_); }
  // Events dropped from the front (or too long to keep) since the last Clear.
  size_t dropped() const { return events_.dropped(); }
  // Events of one kind, oldest first.
  std::vector<std::string> Texts(std::string_view kind) const;
  size_t Count(std::string_view kind) const;
  bool Contains(std::string_view kind, std::string_view fragment) const;
  void Clear() { events_.clear(); }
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
  Record events_{kCapacity, kTextBytes};
  Listener listener_;
  const uint64_t* frame_ = nullptr;
  const double* time_ = nullptr;
};

}  // namespace eng
