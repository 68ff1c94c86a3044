#pragma once
// The runner's touch screen: scripted gestures (a tap, a swipe) and touches
// held by id, handed to the input one frame at a time.
//
// - Feed() runs before every frame and queues that frame's touches: held
//   touches first, in the order they went down, then the gesture's touch.
// - A held touch is Began in the first frame after Down, Moved (with its
//   delta) in the first frame after a Move, Ended in the first frame after
//   Up (then it is gone), and Stationary in every other frame.
// - Gestures use touch id 0, so they are refused while touch 0 is held.
// - Ids are 0..kMaxTouchId; an id can be held once at a time.
#include <deque>
#include <string>
#include <vector>

#include "engine/input/InputState.h"

namespace app {

class TouchFeed {
 public:
  static constexpr int kMaxTouchId = 9;
  static constexpr int kGestureId = 0;

  // Each returns why it cannot be done, or an empty string.
  std::string Down(int id, eng::Vector2 position);
  std::string Move(int id, eng::Vector2 position);
  std::string Up(int id);
  // Began in the next frame, ended in the frame after.
  std::string Tap(eng::Vector2 position);
  // A straight drag over `frames` frames (at least 2).
  std::string Swipe(eng::Vector2 from, eng::Vector2 to, int frames);

  void Feed(eng::InputState& input);

 private:
  struct Held {
    eng::Touch touch;
    bool fresh = true;  // phase not yet shown
  };
  Held* find(int id);
  std::string checkGesture();

  std::vector<Held> held_;
  std::deque<eng::Touch> gesture_;
  std::vector<eng::Touch> frame_;
};

}  // namespace app
