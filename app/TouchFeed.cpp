/*
 * Keeps scripted touches and hands them over one frame at a time. Down, Move and Up change entries
 * of held_ and mark them fresh; Feed copies each entry into frame_, clears the mark and drops the
 * ended ones. Tap and Swipe work out their touches ahead and append them to gesture_, from which
 * Feed takes one a frame. A refused request returns its reason and changes nothing.
 */
#include "app/TouchFeed.h"

#include <algorithm>

namespace app {

// The pointer is into held_, so it must not be kept across a push_back or an erase.
TouchFeed::Held* TouchFeed::find(int id) {
  for (Held& h : held_)
    if (h.touch.fingerId == id) return &h;
  return nullptr;
}

std::string TouchFeed::Down(int id, eng::Vector2 position) {
  if (id < 0 || id > kMaxTouchId) return "touch ids are 0 to " + std::to_string(kMaxTouchId);
  // An ended touch stays in held_ until the next Feed, so its id cannot go down again before then.
  if (find(id)) return "touch " + std::to_string(id) + " is already down";
  held_.push_back({eng::Touch{id, position, {}, eng::TouchPhase::Began}});
  return {};
}

std::string TouchFeed::Move(int id, eng::Vector2 position) {
  Held* h = find(id);
  if (!h || h->touch.phase == eng::TouchPhase::Ended) return "touch " + std::to_string(id) + " is not down";
  // A move before the touch was seen keeps its Began and just starts elsewhere.
  if (h->fresh && h->touch.phase == eng::TouchPhase::Began) {
    h->touch.position = position;
    return {};
  }
  h->touch.deltaPosition = h->touch.deltaPosition + (position - h->touch.position);
  h->touch.position = position;
  h->touch.phase = eng::TouchPhase::Moved;
  h->fresh = true;
  return {};
}

std::string TouchFeed::Up(int id) {
  Held* h = find(id);
  if (!h || h->touch.phase == eng::TouchPhase::Ended) return "touch " + std::to_string(id) + " is not down";
  h->touch.phase = eng::TouchPhase::Ended;
  h->fresh = true;
  return {};
}

std::string TouchFeed::checkGesture() {
  if (find(kGestureId)) return "touch 0 is held; touch and swipe use it";
  return {};
}

std::string TouchFeed::Tap(eng::Vector2 position) {
  if (std::string why = checkGesture(); !why.empty()) return why;
  gesture_.push_back({kGestureId, position, {}, eng::TouchPhase::Began});
  gesture_.push_back({kGestureId, position, {}, eng::TouchPhase::Ended});
  return {};
}

std::string TouchFeed::Swipe(eng::Vector2 from, eng::Vector2 to, int frames) {
  if (std::string why = checkGesture(); !why.empty()) return why;
  // With two frames at least, Began and Ended get one each and frames - 1 below is not zero.
  frames = std::max(frames, 2);
  eng::Vector2 previous = from;
  for (int i = 0; i < frames; ++i) {
    // Five frames from x = 0 to 100 give 0, 25, 50, 75 and 100, with deltas 0, 25, 25, 25 and 25.
    const float t = static_cast<float>(i) / static_cast<float>(frames - 1);
    const eng::Vector2 p = from + (to - from) * t;
    const auto phase = i == 0 ? eng::TouchPhase::Began
                              : (i == frames - 1 ? eng::TouchPhase::Ended : eng::TouchPhase::Moved);
    gesture_.push_back({kGestureId, p, p - previous, phase});
    previous = p;
  }
  return {};
}

void TouchFeed::Feed(eng::InputState& input) {
  frame_.clear();
  for (Held& h : held_) {
    if (!h.fresh) {
      h.touch.phase = eng::TouchPhase::Stationary;
      h.touch.deltaPosition = {};
    }
    h.fresh = false;
    frame_.push_back(h.touch);
  }
  // Removed only after the copy above, so that Ended still goes out once.
  std::erase_if(held_, [](const Held& h) { return h.touch.phase == eng::TouchPhase::Ended; });
  if (!gesture_.empty()) {
    frame_.push_back(gesture_.front());
    gesture_.pop_front();
  }
  if (!frame_.empty()) input.QueueTouchFrames({frame_});
}

}  // namespace app
