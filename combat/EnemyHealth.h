#pragma once
// A laser target (its object tagged "Enemy"). Its health is the horizontal
// scale of `healthBar`, its first child (taken at start; 1 is full).
// `giveDamage(d)`, once a frame under a beam, lowers that scale by frame
// time x d / `Health`, so a steady beam empties a full bar in `Health` / d
// seconds. At 0 or below the target hides, `explosionFabs` is spawned where
// it stood and the bar is set back to 1. A bar left by the beam stays where
// it is.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class EnemyHealth : public eng::Component {
  ENG_COMPONENT(EnemyHealth)
 public:
  // Scene-editor fields.
  float Health = 50.0f;
  eng::Ref<eng::GameObject> explosionFabs;
  // Run-time state.
  eng::Ref<eng::Transform> healthBar;

  void Start() override;
  void giveDamage(float damage);
};
