#pragma once
// Guidance arrow, on the object that carries its trigger volume.
// - Start: `currenrCheckpoint` = `checkpoint1`.
// - Every frame: `Arrow` faces `currenrCheckpoint` (full look-at); a target
//   that is gone leaves the arrow's last direction.
// - Entering "checkpoint1", "checkpoint2" or "checkpoint3" points it at the
//   next checkpoint and destroys the one entered; "checkpoint4" changes
//   nothing. The order is not checked.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ArrowController : public eng::Component {
  ENG_COMPONENT(ArrowController)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> checkpoint1, checkpoint2, checkpoint3, checkpoint4;
  eng::Ref<eng::GameObject> Arrow;
  // Run-time state: what the arrow points at.
  eng::Ref<eng::GameObject> currenrCheckpoint;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
};
