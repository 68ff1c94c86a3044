#pragma once
// Small pedestrian probes.
// - HumanGroup2Script, every frame: a 50-unit ray along its world forward
//   against layer 8 only; on a hit it steps along world +X by
//   `movementSpeed` x frame time and logs "Car Found2" (and "Need to Ride"
//   while `VC`'s speed is below 1), else logs "Car not found".
// - LitteGirlScript, every frame: rays from its position left (-X, 256),
//   right (+X, 100), up (100), down (100), in that order, until one hits; the
//   hit logs "There is Passenger<distance>", and below 0.4 the object
//   destroys itself.
// - HumanScript: looks up its animator at scene start; nothing else.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/vehicle/VehicleController.h"

class HumanGroup2Script : public eng::Component {
  ENG_COMPONENT(HumanGroup2Script)
 public:
  float movementSpeed = 1.0f;
  eng::Ref<eng::VehicleController> VC;
  static constexpr int kCarLayer = 8;

  void Update() override;
};

class LitteGirlScript : public eng::Component {
  ENG_COMPONENT(LitteGirlScript)
 public:
  eng::RaycastHit hitInfo;

  void Update() override;
};

class HumanScript : public eng::Component {
  ENG_COMPONENT(HumanScript)
 public:
  eng::Ref<eng::Animator> anim;

  void Start() override;
};
