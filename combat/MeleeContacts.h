#pragma once
// Contact reactions on a melee gangster's body (physical contacts, not
// triggers). The player's body is tagged "Player", its fist "player_punch1".
// An enemy's state is which of its parts are switched on; these flip them.
//
// - Gangster_fight (fist fighter, tagged "Gangster1_Fight".."Gangster4_Fight"),
//   on touching "Player": on the object with its tag, the goal follower off,
//   "run_player" false, "g_fight" true. Fighters 2, 3 and 4 log the other's
//   tag; fighters 1 and 4 start `PunchActive`, which shows `punch` 2 s later
//   (each contact starts its own). Nothing here hides the punch again.
// - FighterController, on "Player" or "player_punch1": logs "collide with
//   Player"; `Gangster`'s goal follower off, its animator to "fist_fight_A";
//   `walkagain` on.
// - FightEnemy, on "player_punch1": `HitGangster` on, the AgainFight of its
//   own object enabled, itself disabled (the first punch arms AgainFight).
// - AgainFight, on "Player": draws the axe (below).
// - AxeManController, on "player_punch1": draws the axe; then on "Player" or
//   "player_punch1": when named "Gangster1_Axeman" or "Gangster2_Axeman", its
//   own goal follower off, its animator to "standing_melee_attack_downward",
//   `walkactive` on; then, for any name, the same three on `Gangster`.
//
// Drawing the axe: `Axe` on, and `Axecollider_true` enables its capsule
// collider 2 s later (it can hurt only from then); on its own object the path
// follower off, lookatplayer on, goal follower off, "g_fight" true;
// `walkactive` on. `anim` keeps the animator touched last.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Gangster_fight : public eng::Component {
  ENG_COMPONENT(Gangster_fight)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::GameObject> punch;

  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  eng::Routine PunchActive();
};

class FighterController : public eng::Component {
  ENG_COMPONENT(FighterController)
 public:
  eng::Ref<eng::GameObject> Gangster;
  eng::Ref<eng::GameObject> walkagain;

  void OnCollisionEnter(const eng::Collision& collision) override;
};

class FightEnemy : public eng::Component {
  ENG_COMPONENT(FightEnemy)
 public:
  eng::Ref<eng::GameObject> HitGangster;
  eng::Ref<eng::GameObject> Axe;  // not read

  void OnCollisionEnter(const eng::Collision& collision) override;
};

// What AgainFight and AxeManController share: the axe, the follow zone and
// the drawing of the axe.
class AxeWielder : public eng::Component {
 public:
  static const eng::ClassInfo& StaticClass();
  // Scene-editor fields.
  eng::Ref<eng::GameObject> walkactive;
  eng::Ref<eng::GameObject> Axe;
  eng::Ref<eng::Animator> anim;

 protected:
  void drawAxe();
  eng::Routine Axecollider_true();
};

class AgainFight : public AxeWielder {
  ENG_COMPONENT(AgainFight)
 public:
  void OnCollisionEnter(const eng::Collision& collision) override;
};

class AxeManController : public AxeWielder {
  ENG_COMPONENT(AxeManController)
 public:
  eng::Ref<eng::GameObject> Gangster;
  eng::Ref<eng::GameObject> minimapicon;  // not read

  void OnCollisionEnter(const eng::Collision& collision) override;
};
