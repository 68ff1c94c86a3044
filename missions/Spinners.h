#pragma once
// Spinners; every turn is about the object's own local axes.
// - helicopterrotation: about Y by -`speed` degrees per second.
// - BottleRotate: about Y at 200 degrees per second.
// - ObjectRotate: by (`xRotation`, `yRotation`, `zRotation`) degrees every
//   frame, not scaled by time.
// - ObjectRotation: about each axis whose bool is set by `speed` degrees per
//   second; on an object named "Bullet", `speed` becomes 500 when it starts.
// - WheelRot: every frame `baseNum` += 1, `wheelSpeed` clamped to
//   [-0.4, 0.4], `TotalSpeed` = `maxSpeed` x `wheelSpeed`, and each wheel's
//   world rotation set to `baseNum` x `TotalSpeed` degrees about X (counted
//   in frames; `baseNum` grows for the life of the scene).
// - MovingCaar: along its forward at `speed` units per second, rolling about
//   that axis at `RotateSpeed` degrees per second.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class helicopterrotation : public eng::Component {
  ENG_COMPONENT(helicopterrotation)
 public:
  float speed = 0.0f;
  void Update() override;
};

class BottleRotate : public eng::Component {
  ENG_COMPONENT(BottleRotate)
 public:
  void Update() override;
};

class ObjectRotate : public eng::Component {
  ENG_COMPONENT(ObjectRotate)
 public:
  float xRotation = 12.0f;
  float yRotation = 12.0f;
  float zRotation = 0.0f;
  void Update() override;
};

class ObjectRotation : public eng::Component {
  ENG_COMPONENT(ObjectRotation)
 public:
  float speed = 0.0f;
  bool x = false, y = false, z = false;
  void Start() override;
  void Update() override;
};

class WheelRot : public eng::Component {
  ENG_COMPONENT(WheelRot)
 public:
  std::vector<eng::Ref<eng::GameObject>> wheels;
  float wheelSpeed = 0.1f;
  float maxSpeed = 50.0f;
  float baseNum = 1.0f;
  float TotalSpeed = 0.0f;
  void Update() override;
};

class MovingCaar : public eng::Component {
  ENG_COMPONENT(MovingCaar)
 public:
  float speed = 2.0f;
  float RotateSpeed = 2.0f;
  void Update() override;
};
