#pragma once
// Fixed gun aimer: every frame turns `enemygun` to face `target` (full
// look-at, world up). Missing either, it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class GunLookattarget : public eng::Component {
  ENG_COMPONENT(GunLookattarget)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Transform> enemygun;
  eng::Ref<eng::Transform> target;
  int rotationSpeed = 0;  // carried for the scene

  void Update() override;
};
