#pragma once
// Enemy look-at: every frame while enabled, turns its own object to face
// `target` (full look-at, world up). Disabling it leaves the object turned the
// way it last faced; a missing target does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class lookatplayer : public eng::Component {
  ENG_COMPONENT(lookatplayer)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Transform> target;
  eng::Ref<eng::Transform> enemy, enemygun, myTransform, _t;  // carried for the scene
  int rotationSpeed = 0;                                     // carried for the scene

  void Update() override;
};
