#pragma once
// The aim watcher: each frame one unlimited ray along its forward axis.
// - First hit tagged "opponent": slowMotionSet becomes true when the enemy's
//   health is 0.2 or less (else it stays as it was); "gangester": the same at
//   0.5. During a slow-motion shot the aimed enemy's MoveTowards goes off.
// - Any other tag: slowMotionSet false. No hit: nothing changes.
// slowMotionSet is cleared when the scene starts; it decides whether the
// launcher's next shot is a slow-motion shot.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"

class SlowMotionMissile : public eng::Component {
  ENG_COMPONENT(SlowMotionMissile)
 public:
  static inline eng::Static<bool> slowMotionSet{false};

  void Start() override;
  void Update() override;
};
