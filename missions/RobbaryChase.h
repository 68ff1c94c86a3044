#pragma once
// The robbery-car chase.
// - Robbarycar (on the robbery car), on contact with "RobbaryCar_Player" or
//   "CarEmty", once: the end interstitial; its path follower, vehicle
//   controller and vehicle audio off; both cars stopped; `carPanel` off; the
//   icon gone 2 s later; the robot ending with the success dialog on
//   `MainCam` (which goes off again).
// - RobbaryCarOverRange (the chase area's trigger): each exit of
//   "RobbaryCar_Player", "CarEmty" or "Player" starts `GameEned`: 3 s later
//   the end interstitial, `carpanel` off and the robot ending with the failed
//   dialog on `MainCam`.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Robbarycar : public eng::Component {
  ENG_COMPONENT(Robbarycar)
 public:
  eng::Ref<eng::GameObject> MainCam;
  eng::Ref<eng::GameObject> mapicon;
  eng::Ref<eng::GameObject> carPanel;

  void OnCollisionEnter(const eng::Collision& collision) override;
  bool caught() const { return caught_; }

 private:
  bool caught_ = false;
};

class RobbaryCarOverRange : public eng::Component {
  ENG_COMPONENT(RobbaryCarOverRange)
 public:
  eng::Ref<eng::GameObject> MainCam;
  eng::Ref<eng::GameObject> carpanel;

  void OnTriggerExit(eng::Collider& other) override;

 private:
  eng::Routine GameEned();
};
