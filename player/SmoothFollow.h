#pragma once
// A follow camera, late in every frame while `target` is set: its yaw eases
// toward the target's yaw + X (shorter arc, rotationDamping per second), its
// height toward the target's height + `height` (heightDamping per second);
// it sits `distance` behind the target along the eased yaw, at the eased
// height, looking at the target. CameraSwitch retargets it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class SmoothFollow : public eng::Component {
  ENG_COMPONENT(SmoothFollow)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Transform> target;
  float distance = 10.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;
  float X = 0.0f;

  void LateUpdate() override;
  void CameraSwitch(eng::Transform* setcam, float setdistance, float setheight);
};
