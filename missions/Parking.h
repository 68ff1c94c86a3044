#pragma once
// The car transport mission, on the transporter's body. The four cars
// "Car blue_1" .. "Car blue_4" are driven onto it one after another; there
// is no count: each car name acts whenever it touches (the fourth ends the
// mission whatever came before).
//
// Start: the 24 place markers off (P2_L, P3_L, P4_L: car 2..4, index k for
// mission level k + 1, level = build index - 2); a missing one is skipped.
// Car N touching (t = 0): ClearUI; the car off; its parked copy `dummyN` and
// the next figure (`civilian2..4`, after cars 1..3) on; the next car's marker
// for this level on (build indices 3 to 8 only; levels 7 and 8 never
// light); the vehicle camera off, the follow camera on, the car stopped and
// non-kinematic; cars 2..4 freeze the vehicle manager's vehicle.
// Cars 1..3: fly-by on `cam11` (t = 0, with "truckCam1"'s tween), then on
// `cam22` (t = 5, "truckCam2"), and back to play at t = 10: interstitial,
// banner, the figure tagged "civilian<N+1>" walking, the vehicle camera on
// in follow mode without a fixed target, the follow camera off, the
// checkpoints back to the first. Car 1 leaves the tweens where they are and
// the follow camera as it is at the first fly-by. Car 4: the two fly-bys
// (`displayfirstcam`, `displaysecondcam`; the camera stays on `cam22`) and
// the success 25 s after the contact (`success`).
// The mission writes no saved key and leaves the running scene's vehicle
// to the scene: the next car is reached as the scene provides.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class Parking : public eng::Component {
  ENG_COMPONENT(Parking)
 public:
  using Markers = std::array<eng::Ref<eng::GameObject>, 8>;
  // Scene-editor fields.
  eng::Ref<eng::Transform> cam11, cam22;
  eng::Ref<eng::GameObject> dummy1, dummy2, dummy3, dummy4;
  eng::Ref<eng::GameObject> civilian2, civilian3, civilian4;
  Markers P2_L, P3_L, P4_L;  // P2_L[0] is P2_L1

  void Start() override;
  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  eng::Routine displayCarParkingCam1_Car1() { return firstFlyBy(1); }
  eng::Routine displayCarParkingCam1_Car2() { return firstFlyBy(2); }
  eng::Routine displayCarParkingCam1_Car3() { return firstFlyBy(3); }
  eng::Routine displayCarParkingCam2_Car1() { return secondFlyBy(1); }
  eng::Routine displayCarParkingCam2_Car2() { return secondFlyBy(2); }
  eng::Routine displayCarParkingCam2_Car3() { return secondFlyBy(3); }
  eng::Routine displayfirstcam() { return firstFlyBy(4); }
  eng::Routine displaysecondcam() { return secondFlyBy(4); }
  eng::Routine success();
  eng::Routine firstFlyBy(int car);
  eng::Routine secondFlyBy(int car);
  void backToPlay(int car);
};
