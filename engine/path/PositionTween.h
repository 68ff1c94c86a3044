#pragma once
// Position tween: moves its object's local position from `from` to `to`
// over `duration` seconds of scaled time (unscaled with ignoreTimeScale).
//
// Timing: the tween starts in the first Update after it is played (enable
// with playOnEnable, or Play). That first frame shows `from` exactly and
// does not advance time; each later frame adds its delta time. So a 1 s
// tween run in frames of 0.25 s reaches `to` on its fifth frame.
//
// Once stops at `to` (finished); Loop jumps back to `from`; PingPong walks
// back and forth. Switching the component off holds the tween where it is;
// switching it on again with playOnEnable carries on, or starts over when
// it had finished. ResetToBeginning puts the object on `from` and the tween
// at its start.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace eng {

enum class TweenStyle { Once, Loop, PingPong };

class PositionTween : public Component {
  ENG_COMPONENT(PositionTween)
 public:
  Vector3 from;
  Vector3 to;
  float duration = 1.0f;
  TweenStyle style = TweenStyle::Once;
  bool playOnEnable = true;
  bool ignoreTimeScale = false;

  void OnEnable() override;
  void Update() override;

  // Plays from the current point (from the start when it had finished).
  void Play();
  void ResetToBeginning();

  // 0 at `from`, 1 at `to`.
  float factor() const { return factor_; }
  bool playing() const { return playing_; }
  bool finished() const { return finished_; }

 private:
  void apply();

  float elapsed_ = 0.0f;
  float factor_ = 0.0f;
  bool playing_ = false;
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace eng
