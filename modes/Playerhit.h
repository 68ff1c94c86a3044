#pragma once
// An obstacle of the run: solid colliders, stumble triggers and the water
// trigger. Only the runner body (tagged "Player") counts; what a contact does
// is chosen by the obstacle's own name.
// - Collision, every matching row runs, in this order: the empty name burns
//   (runner gone); "Failed collider (10)".."(22)" and the empty name kill (the
//   run-end routine 1.5 s later); "Failed collider" captures (rest pose on
//   Robot1, the revive offer 1 s later); "Failed collider_Run" flings the
//   runner back (one velocity change of 50 along the obstacle's back, gravity
//   off, the offer 1 s later); the three "Stumble_..." names stumble (lane
//   snap, side mover off), or capture within the stumble memory. Any other
//   name does nothing.
// - Trigger entry, any name: a stumble (look-behind pose; the three
//   "Stumble_..." names also snap the lane), or a capture within the memory;
//   "WaterCollider" then also falls into water (runner gone, run end 1.5 s).
// - A stumble: the box collider back on after 1 s, the run pose after 0.5 s,
//   the memory cleared after 8 s.
// - The run end: reward buttons shown, the failed dialog, the high score
//   saved when beaten, and the run's coins banked once per scene (the store's
//   `coincount`, shared with the revive offer's end); heading back to 0.
// The runner is reached through a handle taken at the start, since the body
// may be switched off when a death path needs it. Waits are scaled seconds.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class Playerhit : public eng::Component {
  ENG_COMPONENT(Playerhit)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> charshadow, robot1, Robot2, robotPanel;

  // Stumble memory: a further stumble while it is set captures the runner.
  static inline eng::Static<bool> FirstStumble{false};
  // Dead or captured: jump and slide are refused while it is set.
  static inline eng::Static<bool> IsDeath{false};

  void Start() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  void OnTriggerEnter(eng::Collider& other) override;

  // Routines, started by name.
  eng::Routine keydelay();
  eng::Routine delay1();
  eng::Routine coinscounstart();
  eng::Routine animstop();
  eng::Routine StumbleEnd();
  eng::Routine StumbleFalse();
  eng::Routine BoxCollidertrue();

 private:
  void scoreStop();
  void controlStop();
  void runnerStop();
  void capture();
  void firstStumble(bool trigger);
  void laneSnap();
  void runnerGone();
  eng::GameObject& runner();

  eng::Ref<eng::GameObject> runner_;
};
