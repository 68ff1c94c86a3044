#pragma once
// Protect the civilian.
// - RunCivilian (a trigger), when the player ("Player" or
//   "char_shadow_child") enters, once: the civilian flees to his goal (goal
//   follower on, body free, "running_inPlace"); `gangster1` then `gangster2`
//   face their target and run to `civilianT`; `checkpoint` and the trigger
//   off.
// - DeathCivilian (on the civilian), on contact with "Gangster1_Fighter" or
//   "Gangster2_Fighter": "zombie_death", goal follower off, and 2 s later
//   (`EndGame`) the animator off and the robot ending with the failed dialog
//   on `Maincam`, logging "Destroy Enemy=<count>".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class RunCivilian : public eng::Component {
  ENG_COMPONENT(RunCivilian)
 public:
  eng::Ref<eng::GameObject> civilian;
  eng::Ref<eng::GameObject> gangster1;
  eng::Ref<eng::GameObject> gangster2;
  eng::Ref<eng::GameObject> checkpoint;
  eng::Ref<eng::Transform> civilianT;

  void OnTriggerEnter(eng::Collider& other) override;
};

class DeathCivilian : public eng::Component {
  ENG_COMPONENT(DeathCivilian)
 public:
  eng::Ref<eng::GameObject> Maincam;

  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  eng::Routine EndGame();
};
