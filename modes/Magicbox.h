#pragma once
// A magic box on the run's track. The entry of an object tagged "Player"
// plays the pickup sound, shows the sparkle for 0.3 s and the magic-box sign,
// hides the box for 10 s, and on the box named "500magicbox" marks the
// 500-coin reward (SwatControllertest::FiveHcoins). The trigger stays on
// while the box is hidden. Waits are in scaled seconds.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Magicbox : public eng::Component {
  ENG_COMPONENT(Magicbox)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> GetParticles, magicbutton, magicboxx;

  void OnTriggerEnter(eng::Collider& other) override;

  // Routines, started by name.
  eng::Routine getParticletrue();
  eng::Routine magicboxtrue();
};
