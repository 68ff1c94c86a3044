#pragma once
// The robot's orbit camera, on the main camera object. Late in every frame:
// drag turns it (yaw from "Mouse X" clamped to +-1, pitch from "Mouse Y"
// clamped to +-0.1, pitch kept between minVerticalAngle and the on-foot or
// flight upper limit); it looks along the aim rotation, keeps a pivot above
// the robot (turned by yaw) and the camera offset behind it (turned by yaw
// and pitch), and eases both toward their goals at rate `smooth`.
// - Pull-in: for camOffset.z <= 0 it tries z, z + 0.5, ... while z <= 0 and
//   takes the first z that is exactly 0 or whose point sees the robot both
//   ways (rays of length relCameraPosMag that meet nothing solid but the
//   robot, and the camera on the way out); if none does, z stays.
// - In flight the height goal of the offset is 0.
// - The field of view drifts back to its wake-up value.
// A missing player, controller or capsule collider stops that frame's update.
#include "engine/core/Component.h"
#include "engine/core/ComponentCache.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include "player/ThirdPersonPlayerControl.h"

class ThirdPersonOrbitCam : public eng::Component {
  ENG_COMPONENT(ThirdPersonOrbitCam)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Transform> player;
  eng::Vector3 pivotOffset{0.0f, 1.0f, 0.0f};
  eng::Vector3 camOffset{0.0f, 4.0f, -10.39f};
  float smooth = 10.0f;
  float horizontalAimingSpeed = 0.0f;
  float verticalAimingSpeed = 0.0f;
  float maxVerticalAngle = 0.0f;
  float flyMaxVerticalAngle = 0.0f;
  float minVerticalAngle = 0.0f;

  // Run-time state.
  float angleH = 0.0f;
  float angleV = 0.0f;
  eng::Ref<eng::Transform> cam;
  eng::Ref<ThirdPersonPlayerControl> playerControl;
  float relCameraPosMag = 0.0f;
  eng::Vector3 smoothPivotOffset;
  eng::Vector3 smoothCamOffset;
  eng::Vector3 targetPivotOffset;
  eng::Vector3 targetCamOffset;
  float defaultFOV = 0.0f;

  void Awake() override;
  void LateUpdate() override;

 private:
  bool DoubleViewingPosCheck(const eng::Vector3& checkPos);
  bool ViewingPosCheck(const eng::Vector3& checkPos, float deltaPlayerHeight);
  bool ReverseViewingPosCheck(const eng::Vector3& checkPos, float deltaPlayerHeight);
  // The hit is on the robot itself (its collider, or one of its body's).
  bool isPlayer(const eng::GameObject* o) const;
  eng::ComponentCache<eng::Camera> camera_;
  eng::ComponentCache<eng::CapsuleCollider> capsule_;
};
