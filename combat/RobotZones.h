#pragma once
// Engagement zones of the enemy robots, the SWAT man and the helicopter.
// An enemy's state is only which of its parts are on: its patrol
// (CharterScript), lookatplayer, lookatcar, animator and the Mover of its gun.
// The player is a collider tagged "Player" or "char_shadow_child".
//
// Enemyhitfire (a trigger volume; its own object name picks the row):
// - Entry by the player: "enemyhitfireswat1" stops the walk animator of
//   "enemy1", starts the one of "fire_swat1", turns "enemy1" on the player
//   and 0.5 s later (`shotDelay1`) fires gun "Enemy1_hit_fire".
//   "enemyhitfire2".."enemyhitfire6" show `Enemyhealthbar`, set "shot" on
//   robot "enemyRobotN", stop its patrol, turn it on the player (and on the
//   car with lookatcar while the player is a car, the gun's own lookatplayer
//   off; on foot lookatcar off, the gun's lookatplayer on), and 1.8 s later
//   (`shotDelay2`..`shotDelay6`) fire gun "EnemyN_hit_fire". Other names do
//   nothing. The handler stops at the first missing object.
// - Exit by the player, whatever the name: the SWAT man, robots 2..6 and the
//   helicopter "Heli_1" go back to patrol, guns off, `Enemyhealthbar` hidden,
//   `helicopter`'s helilocalrotation on; each enemy is its own guarded step.
//   A robot that has died is left lying. Pending gun delays are not
//   cancelled: a gun whose delay ends after the exit fires until the next
//   exit of any zone.
// Enemyhitfire2: a "Player" (not "char_shadow_child") entering stops
//   "enemyRobot2"'s patrol and animator, turns it on the player and fires
//   gun "Fire Enemy2". No exit handling.
// EnemyFireoff: any collider entering resets "enemyRobot" (gun "Fire Enemy")
//   and "enemyRobot2" (gun "Fire Enemy2"), each a guarded step: patrol and
//   animator on, lookatplayer off, gun off. A dead robot is left lying.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Enemyhitfire : public eng::Component {
  ENG_COMPONENT(Enemyhitfire)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> Enemyhealthbar;
  eng::Ref<eng::GameObject> helicopter;
  // Run-time state: the robot animator last touched.
  eng::Ref<eng::Animator> anim;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  // The delayed gun starts, by name from the entry handler.
  eng::Routine shotDelay1() { return gunAfter(0); }
  eng::Routine shotDelay2() { return gunAfter(1); }
  eng::Routine shotDelay3() { return gunAfter(2); }
  eng::Routine shotDelay4() { return gunAfter(3); }
  eng::Routine shotDelay5() { return gunAfter(4); }
  eng::Routine shotDelay6() { return gunAfter(5); }

 private:
  eng::Routine gunAfter(int row);
  void resetRobot(int n);
};

class Enemyhitfire2 : public eng::Component {
  ENG_COMPONENT(Enemyhitfire2)
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

class EnemyFireoff : public eng::Component {
  ENG_COMPONENT(EnemyFireoff)
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

