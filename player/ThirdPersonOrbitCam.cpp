/*
 * Places the camera around the player after the frame's updates, from two accumulated mouse angles
 * and two offsets. LateUpdate works out goal offsets, shortens the camera goal where the view is
 * blocked, then eases the smoothed offsets toward the goals and builds the position from them. The
 * view checks cast one ray from the candidate point to the player and one outward from the player,
 * and both must pass. Awake has to run first, since it sets the ray length, the starting offsets
 * and the field of view to return to.
 */
#include "player/ThirdPersonOrbitCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "player/ThirdPersonPlayerControl.h"

using eng::Quaternion;
using eng::Vector3;

ENG_NO_OPERATIONS(ThirdPersonOrbitCam, eng::Component)

void ThirdPersonOrbitCam::Awake() {
  cam = &transform();
  playerControl = player->gameObject().GetComponent<ThirdPersonPlayerControl>();
  // The ray length is fixed here from the distance in the scene at wake-up, less half a unit;
  // later changes of camOffset do not alter it.
  relCameraPosMag = (transform().position() - player->position()).magnitude() - 0.5f;
  // Starting the smoothed offsets at their goals keeps the camera from gliding in from zero during
  // the first frames.
  smoothPivotOffset = pivotOffset;
  smoothCamOffset = camOffset;
  defaultFOV = eng::Require(GetComponent<eng::Camera>(), "no camera on the orbit camera").fieldOfView;
}

void ThirdPersonOrbitCam::LateUpdate() {
  const float dt = eng::Time::deltaTime();
  angleH += eng::Mathf::Clamp(eng::Input::GetAxis("Mouse X"), -1.0f, 1.0f) * horizontalAimingSpeed * dt;
  angleV += eng::Mathf::Clamp(eng::Input::GetAxis("Mouse Y"), -0.1f, 0.1f) * verticalAimingSpeed * dt;
  angleV = eng::Mathf::Clamp(angleV, minVerticalAngle, playerControl->IsFlying() ? flyMaxVerticalAngle : maxVerticalAngle);

  const Quaternion aimRotation = Quaternion::Euler(-angleV, angleH, 0.0f);
  const Quaternion camYRotation = Quaternion::Euler(0.0f, angleH, 0.0f);
  cam->setRotation(aimRotation);

  // The goals restart from the editable fields each frame, so a pull-in or the flight height lasts
  // only while its cause does, and a new camOffset.z set elsewhere is eased in.
  targetPivotOffset = pivotOffset;
  targetCamOffset = camOffset;
  eng::Camera& camera = eng::Require(camera_.Get(gameObject()), "no camera on the orbit camera");
  camera.fieldOfView = eng::Mathf::Lerp(camera.fieldOfView, defaultFOV, dt);

  const Vector3 baseTempPosition = player->position() + camYRotation * targetPivotOffset;
  if (targetCamOffset.z <= 0.0f) {
    // With z at -20 the tries are -20, -19.5 and so on; these halves are exact in binary, so the
    // last try is exactly 0 and is taken without a ray.
    for (float zOffset = targetCamOffset.z; zOffset <= 0.0f; zOffset += 0.5f) {
      // Candidates use the goal offsets, not the smoothed ones, so the test concerns where the
      // camera is heading.
      const Vector3 noCollisionOffset = aimRotation * Vector3(targetCamOffset.x, targetCamOffset.y, zOffset);
      if (zOffset == 0.0f || DoubleViewingPosCheck(baseTempPosition + noCollisionOffset)) {
        targetCamOffset.z = zOffset;
        break;
      }
    }
  }
  if (playerControl->IsFlying()) targetCamOffset.y = 0.0f;

  // At smooth 10 and a 0.02 s frame each offset covers 0.2 of its remaining gap.
  smoothPivotOffset = Vector3::Lerp(smoothPivotOffset, targetPivotOffset, smooth * dt);
  smoothCamOffset = Vector3::Lerp(smoothCamOffset, targetCamOffset, smooth * dt);
  cam->setPosition(player->position() + camYRotation * smoothPivotOffset + aimRotation * smoothCamOffset);
}

bool ThirdPersonOrbitCam::isPlayer(const eng::GameObject* o) const { return o == &player->gameObject(); }

bool ThirdPersonOrbitCam::DoubleViewingPosCheck(const Vector3& checkPos) {
  const eng::CapsuleCollider& capsule =
      eng::Require(capsule_.Get(player->gameObject()), "no capsule on the player");
  // The rays aim half a capsule height above the player's position: 1 unit up for a capsule of
  // height 2.
  const float playerFocusHeight = capsule.height() * 0.5f;
  return ViewingPosCheck(checkPos, playerFocusHeight) && ReverseViewingPosCheck(checkPos, playerFocusHeight);
}

namespace {
// The object a hit counts for: its rigid body's, else its collider's.
const eng::GameObject* hitOwner(const eng::RaycastHit& hit) {
  // Going by the body lets a collider on a child object count as the player when the player's
  // rigid body owns it.
  return hit.rigidbody ? &hit.rigidbody->gameObject() : hit.gameObject;
}
}  // namespace

bool ThirdPersonOrbitCam::ViewingPosCheck(const Vector3& checkPos, float deltaPlayerHeight) {
  const Vector3 target = player->position() + Vector3::up() * deltaPlayerHeight;
  eng::RaycastHit hit;
  if (eng::Physics::Raycast(checkPos, target - checkPos, hit, relCameraPosMag))
    if (!isPlayer(hitOwner(hit)) && !hit.collider->isTrigger()) return false;
  return true;
}

bool ThirdPersonOrbitCam::ReverseViewingPosCheck(const Vector3& checkPos, float deltaPlayerHeight) {
  const Vector3 origin = player->position() + Vector3::up() * deltaPlayerHeight;
  eng::RaycastHit hit;
  if (eng::Physics::Raycast(origin, checkPos - player->position(), hit, relCameraPosMag)) {
    const eng::GameObject* owner = hitOwner(hit);
    // The outward ray heads for the camera's side, so the camera's own object must not count as an
    // obstacle.
    if (!isPlayer(owner) && owner != &gameObject() && !hit.collider->isTrigger()) return false;
  }
  return true;
}
