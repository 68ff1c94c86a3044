#pragma once
// Forward mover of the runner body (also of a coin under the magnet pull).
// - Every frame while enabled: moves (0, 0, speed x scaled dt) along its own axes.
// - Speed growth: from its start, +2 every 30 s (scaled), with no upper
//   limit, through "firststIncreament" and "secondIncreament" in turn. It
//   keeps growing while the component is disabled; switching the object off
//   ends it for good.
#include "engine/core/Component.h"

class PlayerMover : public eng::Component {
  ENG_COMPONENT(PlayerMover)
 public:
  // Units per second.
  float speed = 0;

  void Start() override;
  void Update() override;

  eng::Routine firststIncreament();
  eng::Routine secondIncreament();
};
