#pragma once
// A follow camera for the chosen animal. Start: Target = the entry of
// selectedPlayer whose index is the saved "SelectedHorse" (default 0); no
// entry, no target. Every physics step with a Target: look at Target +
// forward x Offset.x; move toward Target + (-forward + up x Offset.y) x
// Offset.z by the fraction (distance to that point) x step time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class CameraSmoothFollow : public eng::Component {
  ENG_COMPONENT(CameraSmoothFollow)
 public:
  // Scene-editor fields.
  std::vector<eng::Ref<eng::GameObject>> selectedPlayer;
  // x: look-ahead along the target's forward; y: height factor; z: distance factor.
  eng::Vector3 Offset;

  // Chosen when the scene starts.
  eng::Ref<eng::Transform> Target;

  void Start() override;
  void FixedUpdate() override;
};
