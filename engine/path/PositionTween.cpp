/*
 * Moves an object by turning elapsed time into a factor and blending `from` and `to` with it. Play
 * and ResetToBeginning only prepare the state, while Update advances the clock, picks the factor
 * by style and applies it.
 */
#include "engine/path/PositionTween.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace eng {

const ClassInfo& PositionTween::StaticClass() {
  static const ClassInfo info("PositionTween",
                              {Op("Play", &PositionTween::Play),
                               Op("ResetToBeginning", &PositionTween::ResetToBeginning)},
                              &Component::StaticClass());
  return info;
}

void PositionTween::OnEnable() {
  if (playOnEnable) Play();
}

void PositionTween::Play() {
  // Only a finished tween rewinds, so Play on a held one keeps its elapsed time.
  if (finished_) ResetToBeginning();
  playing_ = true;
}

void PositionTween::ResetToBeginning() {
  elapsed_ = 0.0f;
  factor_ = 0.0f;
  started_ = false;
  finished_ = false;
  transform().setLocalPosition(from);
}

void PositionTween::Update() {
  if (!playing_) return;
  if (!started_) {
    started_ = true;  // the first frame shows `from` and adds no time
  } else {
    elapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  }
  const float d = duration > 0.0f ? duration : 0.0f;
  // A zero or negative duration counts as complete at once, so Once ends on `to` in its first
  // frame with no division by zero.
  const float t = d > 0.0f ? elapsed_ / d : 1.0f;
  switch (style) {
    case TweenStyle::Once:
      factor_ = t < 1.0f ? t : 1.0f;
      if (t >= 1.0f) {
        playing_ = false;
        finished_ = true;
      }
      break;
    case TweenStyle::Loop:
      factor_ = t - std::floor(t);
      break;
    case TweenStyle::PingPong: {
      const float phase = std::fmod(t, 2.0f);
      // The second half of each cycle runs backwards: t = 1.25 gives 0.75.
      factor_ = phase <= 1.0f ? phase : 2.0f - phase;
      break;
    }
  }
  apply();
}

void PositionTween::apply() { transform().setLocalPosition(Vector3::LerpUnclamped(from, to, factor_)); }

}  // namespace eng
