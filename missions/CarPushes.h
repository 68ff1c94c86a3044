#pragma once
// Three pushes on cars.
// - CarForward: at scene start moves its object once along its own forward
//   by `speed` x the frame time; nothing afterwards.
// - Force: a collision with an object tagged "NewCars" adds to that object's
//   rigid body a continuous force of world +z x `speed` x `speed2` (10^12
//   with the defaults; the engine's guards keep the bodies finite).
// - NewForce: on a collision, for each contact point whose other collider's
//   object is named "shin_R", `car`'s rigid body stops using gravity, gets a
//   force of world +z x `speed`, and 9 s later (`gravityBack`, one routine per
//   such point) uses gravity again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CarForward : public eng::Component {
  ENG_COMPONENT(CarForward)
 public:
  float speed = 5.0f;
  void Start() override;
};

class Force : public eng::Component {
  ENG_COMPONENT(Force)
 public:
  float speed = 1000000.0f;
  float speed2 = 1000000.0f;
  void OnCollisionEnter(const eng::Collision& collision) override;
};

class NewForce : public eng::Component {
  ENG_COMPONENT(NewForce)
 public:
  eng::Ref<eng::GameObject> car;
  float speed = 40.0f;
  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  eng::Routine gravityBack();
};
