#pragma once
// The run's power-up pickups and the track triggers that end their stages.
// One copy sits on every such object; the entry of an object tagged "Player"
// runs the row of the copy's own object name (exact; any other does nothing,
// leaving does nothing, and the object stays, so entering again runs the row
// again):
// - "Jetpack": take-off (controller routines stopped, controller off,
//   flight flags, standing capsule, velocity zeroed, up x 5 added, climb at
//   35), forward speed 33, chaser and normal look hidden, flying look, ring
//   `jetbar` and flight coins shown; "JetOff" after the ring's `time`. A
//   take-off during a jetpack flight keeps the speed the first one saved.
// - "Parachute": `parachute` hidden for 5 s, take-off with up x 1 and climb
//   25 and gravity off, camera fixed at `parachutecam2`; no timer.
// - "Parachuteoff1": gravity on, rotation frozen only, "parachuteOff" (3.5 s).
// - "JumpSpring": take-off with up x 5 and climb 35, the controller's
//   routines left running; no timer.
// - "JetUpoff": height and rotation frozen, climb stop, box collider in place
//   of the capsule. "Parachuteoff": height and rotation frozen, gravity on,
//   climb stop. "springjumpoff": climb stop, flight flag off, controller on.
// - "TwoX", "FiveX": score factor 2 or 5, ring `towxbar` refilled and run;
//   "towxOff" after its `time` sets both factors back to 1.
// - "Shoes": shoes flag, ring `jetbar` refilled and run; "Shoesfalse" after
//   its `time`.
// Landing ("JetOff", "parachuteOff"): flight flag off, controller on, the
// running look's animator back to "standard_run_inPlace"; "downoff" 1 s later
// stops the climb and hides the flight coins. The climb stop leaves RobotUP
// off at 20, the jump's speed. All waits are in scaled seconds.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/ui/Image.h"

class JetPack : public eng::Component {
  ENG_COMPONENT(JetPack)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> Player_WithoutJet, JetPlayer, jetbar, towxbar, Coinsjet, Enemy, playeranimCon;
  eng::Ref<eng::GameObject> GetParticles, MainCam, parachutecam2, parachutecam1, parachute;
  eng::Ref<eng::Image> circularSilder;
  // The forward speed saved at the jetpack take-off.
  float PlayerSpeed = 0;

  // A jetpack flight is on: set at a "Jetpack" take-off, cleared by "JetOff".
  static inline eng::Static<bool> JetFlying{false};
  // The forward speed the flight's first take-off saved.
  static inline eng::Static<float> JetRunSpeed{0.0f};

  void OnTriggerEnter(eng::Collider& other) override;

  // Routines, started by name.
  eng::Routine JetOff();
  eng::Routine parachuteOff();
  eng::Routine downoff();
  eng::Routine towxOff();
  eng::Routine Shoesfalse();
  eng::Routine meshtrue();
  eng::Routine getParticletrue();

 private:
  void jetpack();
  void parachuteRow();
  void multiplier(float factor);
  void shoes();
  void sparkle();
  void stopController();
  // The take-off; `beforePush` runs between the velocity reset and the push.
  template <class F>
  void takeOff(float k, float climb, F beforePush);
  void climbStop();
  void landing();
  void fixCamera(const eng::Ref<eng::GameObject>& at);
  void push(float k);
};
