#pragma once
// The milk stop and the water zone of the run: one class for both.
// - Milk stop: a solid object named "milkpoint". The runner body (tagged
//   "Player") running into it stops for 12 s: velocity zero, the stop
//   disarmed (its box collider off, `partils` hidden), the controller off
//   with its routines stopped, climb and swipes off, the forward speed saved,
//   the cup shown, the forward mover off, the camera fixed at `milkcam`, the
//   dog seated. At 0.2 s the howl, at 4.2 s the eating sound, at 12 s the
//   run goes on at the saved speed (movers, controller and swipes back on,
//   camera fixed at `fxdcam`, running pose; the climb mover stays off), and
//   at 20 s the stop is armed again. Other names start no stop.
// - Water zone: a trigger of any name. While the runner body is inside, the
//   dog swims at speed 10 with IsFlyjet up (no jump or slide); leaving it
//   lowers IsFlyjet and restores the speed it had on entering.
// Each copy keeps its own saved speed. Waits are scaled seconds.
// A capture switches the body's capsule off, which drops its zone pair with
// no exit: the revive ends the swim through EndSwim, as the exit does.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class Milkpoint : public eng::Component {
  ENG_COMPONENT(Milkpoint)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> robot1, milkcup, partils, MainCam, milkcam, fxdcam, watereffct, hawlingsound;
  float pspeed = 0;

  // The water zone the runner swims in, if any.
  static inline eng::Static<eng::Ref<Milkpoint>> swimZone{};
  // The exit steps of that zone, if the runner is in one.
  static void EndSwim();

  void OnCollisionEnter(const eng::Collision& collision) override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  // Routines, started by name.
  eng::Routine colliderrrtrue();
  eng::Routine hawling();
  eng::Routine eatsound();
  eng::Routine milkend();

 private:
  void fixCamera(eng::GameObject& at);
  void swimEnd();
};
