#pragma once
// Vehicle camera controller on the main camera object. Each LateUpdate, by
// cameraMode:
// - 0 fixed: the camera takes the position and rotation of fixedTarget;
// - 1 follow: behind `target` at followDistance and followHeight, turning
//   with the target's heading at followRotationDamping and rising at
//   followHeightDamping (per second, scaled time), looking at the target;
//   ResetSmoothing makes the next frame snap to the wanted pose;
// - 2 orbit: around `target` at orbitYaw / orbitPitch degrees and
//   orbitDistance, the pitch kept at or above orbitMinVerticalAngle and the
//   distance at or above orbitMinDistance, looking at the target.
// A mode without its target (or an unknown mode) leaves the camera alone; so
// does a switched-off controller. The targets may refer to destroyed
// objects: they read as empty then.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class VehicleCamera : public Component {
  ENG_COMPONENT(VehicleCamera)
 public:
  static constexpr int kFixed = 0;
  static constexpr int kFollow = 1;
  static constexpr int kOrbit = 2;

  int cameraMode = kFollow;
  Ref<Transform> target;
  Ref<Transform> fixedTarget;

  float followDistance = 10.0f;
  float followHeight = 5.0f;
  float followRotationDamping = 3.0f;
  float followHeightDamping = 2.0f;

  float orbitDistance = 10.0f;
  float orbitMinDistance = 3.0f;
  float orbitMinVerticalAngle = -20.0f;
  float orbitYaw = 0.0f;
  float orbitPitch = 20.0f;

  void LateUpdate() override;
  void ResetSmoothing() { snap_ = true; }
  void SetMode(int mode) { cameraMode = mode; }

 private:
  void follow(const Transform& t);
  void orbit(const Transform& t);

  float yaw_ = 0.0f;
  float height_ = 0.0f;
  bool snap_ = true;
};

}  // namespace eng
