/*
 * Small independent components that turn or move their objects in Update. Those that multiply by
 * the frame time keep their rate at any frame rate, while ObjectRotate and WheelRot advance by
 * frames.
 */
#include "missions/Spinners.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(helicopterrotation, eng::Component)
ENG_NO_OPERATIONS(BottleRotate, eng::Component)
ENG_NO_OPERATIONS(ObjectRotate, eng::Component)
ENG_NO_OPERATIONS(ObjectRotation, eng::Component)
ENG_NO_OPERATIONS(WheelRot, eng::Component)
ENG_NO_OPERATIONS(MovingCaar, eng::Component)

using eng::Vector3;

void helicopterrotation::Update() { transform().Rotate(Vector3(0.0f, -speed * eng::Time::deltaTime(), 0.0f)); }

void BottleRotate::Update() { transform().Rotate(Vector3(0.0f, 200.0f * eng::Time::deltaTime(), 0.0f)); }

// The default 12 degrees a frame makes 720 degrees a second at 60 frames a second, and half that
// at 30.
void ObjectRotate::Update() { transform().Rotate(Vector3(xRotation, yRotation, zRotation)); }

void ObjectRotation::Start() {
  if (gameObject().name() == "Bullet") speed = 500.0f;
}

void ObjectRotation::Update() {
  const float step = speed * eng::Time::deltaTime();
  if (x) transform().Rotate(Vector3(step, 0.0f, 0.0f));
  if (y) transform().Rotate(Vector3(0.0f, step, 0.0f));
  if (z) transform().Rotate(Vector3(0.0f, 0.0f, step));
}

void WheelRot::Update() {
  baseNum += 1.0f;
  wheelSpeed = eng::Mathf::Clamp(wheelSpeed, -0.4f, 0.4f);
  TotalSpeed = maxSpeed * wheelSpeed;
  // The angle is set outright, not added to the last one. With the defaults TotalSpeed is 50 x 0.1
  // = 5, so the first frame (baseNum 2) gives 10 degrees and the next 15.
  const eng::Quaternion turn = eng::Quaternion::AngleAxis(baseNum * TotalSpeed, Vector3::right());
  for (const auto& w : wheels)
    if (eng::GameObject* wheel = w.get()) wheel->transform().setRotation(turn);
}

void MovingCaar::Update() {
  const float dt = eng::Time::deltaTime();
  transform().Translate(Vector3::forward() * speed * dt);
  // Rolling about Z leaves the forward axis where it was, so the path stays straight.
  transform().Rotate(Vector3(0.0f, 0.0f, RotateSpeed * dt));
}
