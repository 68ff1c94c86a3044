#pragma once
// The enemy gun, on the gun object (its shot spawn point). It fires while
// enabled; other components switch it on and off.
// Every frame while enabled: when game time is strictly past `nextfire`,
// `nextfire` becomes now + `firerate`, a copy of `shot` is spawned at the
// root with `shotspawn`'s world pose, `fireparticle` is shown, and the
// routine `fireparticleoff` hides it 0.2 s later. No catch-up: the interval
// is `firerate` plus the firing frame's overshoot. `nextfire` survives
// switching off; a pending hide runs on while the component is disabled and
// is dropped when its object is switched off. A missing `shot` or
// `shotspawn` does nothing that frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class Mover : public eng::Component {
  ENG_COMPONENT(Mover)
 public:
  // Scene-editor fields.
  float speed = 0.0f;  // carried for the scene
  eng::Ref<eng::GameObject> shot;
  eng::Ref<eng::GameObject> fireparticle;
  eng::Ref<eng::Transform> shotspawn;
  float firerate = 0.5f;
  double nextfire = 0.0;

  void Update() override;

 private:
  eng::Routine fireparticleoff();
};
