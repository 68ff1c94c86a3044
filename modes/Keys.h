#pragma once
// A key on the run's track. The entry of an object tagged "Player" plays the
// pickup sound, adds one to the saved "TotalKeys" (kept in
// CoinsUpdate::numberofkeys), shows the count in both key texts, and hides
// the key for 0.3 s (scaled) with the sparkle shown. Entering again counts
// another key.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Keys : public eng::Component {
  ENG_COMPONENT(Keys)
 public:
  // Scene-editor fields.
  int numberofkeys = 0;  // not used; the count lives in CoinsUpdate
  eng::Ref<eng::GameObject> GetParticles, key;

  void OnTriggerEnter(eng::Collider& other) override;

  // Routines, started by name.
  eng::Routine getParticletrue();
};
