#pragma once
// Follow zones of the melee gangsters: trigger volumes that react when the
// player (tag "Player" or "char_shadow_child") leaves them.
//
// - Axeman_Walk, by its own object's name: "Walk active_gangster1_axeman" and
//   "..._gangster2_axeman" start `followplayer`; "Gangster1_fightagain" and
//   "Gangster2_fightagain" start `followplayer_fighter`; then every zone
//   starts `followplayer` as well. 2 s later `followplayer` switches on the
//   goal follower of `Gangster` and jumps its animator to "walking_inPlace";
//   `followplayer_fighter` does the same with "running_inPlace". Routines
//   resume in start order, so the fight-again zones end in "walking_inPlace".
// - Axeman_run (a range zone, a child of the axe man): in its parent chain
//   the goal follower on and "g_fight" false; `Exitplayer` on; `Axe` off with
//   its capsule collider disabled; the zone switches itself off; and the
//   zones named "Walk active_gangster1_axeman" or "..._gangster2_axeman" also
//   switch on `Gangster`'s goal follower and jump it to "walking_inPlace".
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Axeman_Walk : public eng::Component {
  ENG_COMPONENT(Axeman_Walk)
 public:
  eng::Ref<eng::GameObject> Gangster;

  void OnTriggerExit(eng::Collider& other) override;

 private:
  eng::Routine followplayer();
  eng::Routine followplayer_fighter();
};

class Axeman_run : public eng::Component {
  ENG_COMPONENT(Axeman_run)
 public:
  eng::Ref<eng::GameObject> Gangster;
  eng::Ref<eng::GameObject> Exitplayer;
  eng::Ref<eng::GameObject> Axe;
  eng::Ref<eng::Animator> anim;

  void OnTriggerExit(eng::Collider& other) override;
};

// The player's body or model leaving a zone.
bool IsPlayerLeaving(const eng::Collider& other);
