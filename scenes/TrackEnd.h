#pragma once
// The wall of a bend: a runner tagged "Player" that enters it has missed the
// turn and falls flat, as at a corner failure (the failed dialog 1 s later).
#include "engine/core/Component.h"

namespace scenes {

class TrackEnd : public eng::Component {
  ENG_COMPONENT(TrackEnd)
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace scenes
