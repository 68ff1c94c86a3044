/*
 * Places the camera from the target's pose after the frame's updates, easing yaw and height
 * separately while the distance is applied in full.
 */
#include "player/SmoothFollow.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(SmoothFollow, eng::Component)

void SmoothFollow::LateUpdate() {
  if (!target) return;
  const float dt = eng::Time::deltaTime();
  const float wantedRotationAngle = target->eulerAngles().y + X;
  const float wantedHeight = target->position().y + height;
  eng::Transform& self = transform();
  // At 60 frames a second and damping 3 the fraction is 0.05, so going from 350 to 10 degrees
  // moves 1 degree, to 351, and not back through 180.
  const float currentRotationAngle =
      eng::Mathf::LerpAngle(self.eulerAngles().y, wantedRotationAngle, rotationDamping * dt);
  const float currentHeight = eng::Mathf::Lerp(self.position().y, wantedHeight, heightDamping * dt);
  const eng::Quaternion currentRotation = eng::Quaternion::Euler(0.0f, currentRotationAngle, 0.0f);
  eng::Vector3 position = target->position() - currentRotation * eng::Vector3::forward() * distance;
  // Replaces the height taken from the target; without it the easing would have no effect.
  position.y = currentHeight;
  self.setPosition(position);
  self.LookAt(*target);
}

// Does not move the camera itself; the next LateUpdate starts easing from the current pose. A null
// setcam leaves the camera where it is.
void SmoothFollow::CameraSwitch(eng::Transform* setcam, float setdistance, float setheight) {
  target = setcam;
  distance = setdistance;
  height = setheight;
}
