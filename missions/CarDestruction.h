#pragma once
// The car-smashing objective, one per breakable car. Every contact point of
// a collision whose other collider is tagged "RobotArms" is one hit: the
// first shows `ParticleSystem` at the car for 1.5 s (`ParticleOne`); hits
// 13 to 19 destroy the car (removed at the end of the frame), show
// `ParticleSystemTwo` there and raise `DestroyedCar`; the car stays a target
// until then, so every such hit of the frame's physics steps counts (the
// destroy is issued in the update that follows them). `DestroyedCar` starts
// at 0 with each scene. Every frame, in build index 3 or 4 with 210 or more
// broken, the mission succeeds: on the robot's controller the panel and the
// robot off and the car on, the success dialog on the camera tagged
// "MainCamera", robot on, car off, and the count cleared.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"

class CarDestruction : public eng::Component {
  ENG_COMPONENT(CarDestruction)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> Car;
  eng::Ref<eng::GameObject> ParticleSystem;
  eng::Ref<eng::GameObject> ParticleSystemTwo;
  // Program statics: broken cars, and the scene load they belong to.
  static inline eng::Static<int> DestroyedCar{0};
  static inline eng::Static<int> countScene{0};
  // Run-time state.
  int Hit = 0;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  bool broken_ = false;  // destroyed at this frame's update
  void breakStep();
  eng::Routine ParticleOne();
};
