#pragma once
// The robot's gun: while enabled, every frame whose game time is strictly
// past `nextfire` spawns a copy of `shot` at `shotspawn` (position and
// rotation) and sets nextfire = time + firerate. nextfire survives
// disabling, so a burst within firerate of the last shot waits for it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class playerfiremover : public eng::Component {
  ENG_COMPONENT(playerfiremover)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> shot;
  eng::Ref<eng::Transform> shotspawn;
  float firerate = 0.5f;

  // Game time after which the next shot may spawn.
  double nextfire = 0.0;

  void Update() override;
};
