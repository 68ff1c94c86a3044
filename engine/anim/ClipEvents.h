#pragma once
// Clip events as both clip players (Animation, Animator) raise them.
//
// Which events a clip passes when its time goes from `from` to `to` seconds
// in one update: those at a time in (from, to], or in [from, to] in the first
// update after the clip was started (so an event at 0 fires once). A looping
// clip of known length repeats its timeline every turn (at most kMaxTurns
// turns in one update); any other clip has one pass. Events run in time
// order; a call that changes what plays ends the update's events.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace eng {

class GameObject;

struct ClipSpan {
  double from = 0;
  double to = 0;
  bool fromStart = false;
  double loopLength = 0;  // > 0: the timeline repeats every loopLength seconds
};

// Sorts a clip's events by time, keeping the order of equal times.
void SortClipEvents(std::vector<AnimationEvent>& events);

// Calls the event's operation on the object's components; logs a line when
// none declares it.
void SendClipEvent(GameObject& owner, std::string_view clipName, const AnimationEvent& event);

// Calls fire(event) for each event the span passes, in order, until fire
// returns false. `events()` gives the current list (a call may replace it).
template <class Events, class Fire>
void ForEachPassedEvent(Events events, const ClipSpan& span, Fire fire) {
  constexpr int kMaxTurns = 16;
  const bool turns = span.loopLength > 0;
  const double first = turns ? std::floor(span.from / span.loopLength) : 0.0;
  const double last = turns ? std::min(std::floor(span.to / span.loopLength), first + kMaxTurns) : 0.0;
  for (double turn = first; turn <= last; ++turn) {
    for (size_t e = 0; e < events().size(); ++e) {
      const double at = turn * span.loopLength + events()[e].time;
      const bool passed = (at > span.from || (span.fromStart && at >= span.from)) && at <= span.to;
      if (!passed) continue;
      const AnimationEvent event = events()[e];  // the call may replace the list
      if (!fire(event)) return;
    }
  }
}

}  // namespace eng
