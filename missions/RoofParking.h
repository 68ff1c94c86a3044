#pragma once
// Roof parking: a car parked on a spot at the foot of a lift raises that
// lift by an Up button; at the top a trigger stops every lift and gives the
// controls back; a further trigger sends the lifts down again. Nothing here
// ends the mission (the level's clock or another objective does).
//
// switchonParking (a spot's trigger): at start the RoofParking on its own
// object is switched off. A collider of the player's car (PlayerVehicle.h)
// entering: the main camera's vehicle camera fixed on `endcamera` (its
// enabled state kept), ClearUI, the ring `Healthcircle` shown with the
// Healthbar tagged "Healthbar" enabled, `delay10seconds` started (7 s: ring
// hidden and its Healthbar off, `Upbutton` and `Upbutton2` shown, the ring
// image's fill 0), and `ParkingName` := the spot's name. Each entry restarts
// the ring; other bodies do nothing.
// Up operations (any instance; the lift follows the static ParkingName):
// each press enables, each release disables the RoofParking on the lift
// its spot names (kSpots), testing only its own spots; UpLift for
// "RoofParking1_1" also enables the audio source on "Lift1UP" and plays
// `liftsound` on it once. ParkingName keeps its value across scenes.
// RoofParking (on a lift): while enabled, every frame it rises Movespeed
// units a second along its own up axis, its audio source started when not
// already playing; no height limit. UPLIFT1 / UPLIFT1Release step it one
// frame up, DOWNLIFT one frame down.
// SwitchoffLift (the top's trigger), any collider: logs "col name is:
// <name>"; the four arrows on; every lift's RoofParking off (lift 1's audio
// source off; lifts of group 1 show LiftDown1, lift 4 LiftDown4), each arrow
// and lift on its own so a missing one skips only itself; the Up buttons
// off; the vehicle camera in follow mode without a fixed target; ShowUI.
// LiftDownScript (a trigger), any collider: every lift back to its local
// start (kLiftDowns) with its checkpoint marker on; the triggers named
// "LiftDownCollider", " (1)", " (2)" also show `Adstatement`, stop the
// entering body, ClearUI and hide LiftDown1; " (9)", " (10)", " (11)" the
// same hiding LiftDown4.
// LiftCheckpoint (a marker's trigger): any collider switches it off.
// parkingManager holds the list of spots and has no behaviour.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/ui/Image.h"

class switchonParking : public eng::Component {
  ENG_COMPONENT(switchonParking)
 public:
  // Spot name, its Up operation group (1: UpLift, 2: UpLift2, 3: UpLift3456,
  // 4: UpLift4) and the tag of its lift.
  struct Spot {
    const char* name;
    int group;
    const char* lift;
  };
  static const Spot kSpots[10];

  // Scene-editor fields.
  eng::Ref<eng::GameObject> endcamera, Upbutton, Upbutton2, Healthcircle;
  eng::Ref<eng::Image> circularSilder;
  eng::AudioClip liftsound;
  // Program static: the spot entered last.
  static inline eng::Static<std::string> ParkingName{};

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;

  void UpLift() { press(1, true); }
  void UpLiftRelease() { press(1, false); }
  void UpLift2() { press(2, true); }
  void UpLift2Release() { press(2, false); }
  void UpLift3456() { press(3, true); }
  void UpLift3456Release() { press(3, false); }
  void UpLift4() { press(4, true); }
  void UpLift4Release() { press(4, false); }

 private:
  void press(int group, bool on);
  eng::Routine delay10seconds();
};

class RoofParking : public eng::Component {
  ENG_COMPONENT(RoofParking)
 public:
  float Movespeed = 1.0f;

  void Update() override;
  void UPLIFT1() { step(1.0f); }
  void UPLIFT1Release() { step(1.0f); }
  void DOWNLIFT() { step(-1.0f); }

 private:
  void step(float direction);
};

class SwitchoffLift : public eng::Component {
  ENG_COMPONENT(SwitchoffLift)
 public:
  eng::Ref<eng::GameObject> Upbutton, Upbutton2, Arrow1, Arrow2, Arrow3, Arrow4, LiftDown1, LiftDown4;

  void OnTriggerEnter(eng::Collider& other) override;
};

class LiftDownScript : public eng::Component {
  ENG_COMPONENT(LiftDownScript)
 public:
  eng::Ref<eng::GameObject> Adstatement, LiftDown1, LiftDown4;
  eng::Ref<eng::GameObject> CheckpointL1, CheckpointL2, CheckpointL3, CheckpointL4, CheckpointL5, CheckpointL6,
      CheckpointL7, CheckpointL8, CheckpointL9, CheckpointL10;

  void OnTriggerEnter(eng::Collider& other) override;
};

class LiftCheckpoint : public eng::Component {
  ENG_COMPONENT(LiftCheckpoint)
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

class parkingManager : public eng::Component {
  ENG_COMPONENT_NO_OPS(parkingManager, eng::Component)
 public:
  std::vector<eng::Ref<eng::GameObject>> parkingpoints;
};
