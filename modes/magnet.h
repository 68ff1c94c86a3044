#pragma once
// The magnet pickup. The entry of an object tagged "Player" plays the pickup
// sound, shows the runner's magnet look, its "magnet collider" field and the
// ring `magbar` (its magnetbar enabled), starts "magcolliderfalse" and shows
// the sparkle for 0.3 s. The pickup itself stays.
// - "magcolliderfalse" reads the ring's `time` when it starts and waits that
//   long (scaled); then ring, look and field hidden, the ring disabled and
//   `circularSilder` refilled. A second pickup while on switches nothing new
//   on, so the magnet lasts one ring time from the first pickup.
// - Every frame the pickup turns `speed` degrees about its own up axis: per
//   frame, not per second, so it spins on while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class magnet : public eng::Component {
  ENG_COMPONENT(magnet)
 public:
  // Scene-editor fields.
  float speed = 0;  // degrees per frame
  eng::Ref<eng::GameObject> playermagnet, magnetcollider, magbar, GetParticles;
  eng::Ref<eng::Image> circularSilder;

  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

  // Routines, started by name.
  eng::Routine magcolliderfalse();
  eng::Routine getParticletrue();
};
