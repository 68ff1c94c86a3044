#pragma once
// What the player's hits do to a gangster. Hits are physical contacts of
// objects tagged "player_punch1", "player_punch2" or "bolt"; a fist tagged
// "player_punch1" has its capsule disabled by the hit (it counts once until
// the attack enables it again). The component's own object name picks the
// enemy's row. An enemy dies once: after its death further hits do nothing.
//
// - GangstersHit_counter: each hit lowers `healthbar` by 0.3; below 0.3 the
//   enemy dies (so the third hit on a full bar) and `Destroycounter.count`
//   rises by 1. Gunmen "Gangster1_fire".."Gangster3_fire" fall, lose their
//   gun, patrol and goal; axe men and fighters freeze, lose their follow zones
//   and run `Animoff2` 0.1 s later. The icon goes 2 s after the death. Other
//   names (like "Gangster4_fire") only lose their bar.
// - EnemyHitcounter: one hit count shared by every enemy carrying it, 0 when
//   a scene starts; "player_punch2" does not count. With the count c before
//   the hit: c = 3, 6, 9 knock the hit enemy down (recovery 8 s later), c = 10
//   kills it (a pending recovery is dropped); every counted hit places
//   `blood`. Knocked-down gunmen get up frozen, with gun and re-arm zone, no
//   patrol. The dead lie still after `Deathenemy` (2.5 s) or `Deathenemyfire`
//   (4 s). It never raises the kill count.
//
// DeadEnemy tells whether `o` (null is not) died through either counter; the
// zones leave a dead enemy as he lies.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/ui/Image.h"

class GangstersHit_counter : public eng::Component {
  ENG_COMPONENT(GangstersHit_counter)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Image> healthbar;
  eng::Ref<eng::GameObject> Gangster;
  eng::Ref<eng::GameObject> shotspawn;
  eng::Ref<eng::GameObject> minimapicon;
  eng::Ref<eng::GameObject> walkactive;
  eng::Ref<eng::GameObject> walkactive2;
  eng::Ref<eng::GameObject> Axeman;

  void OnCollisionEnter(const eng::Collision& collision) override;
  bool dead() const { return dead_; }

 private:
  bool die();
  eng::Routine Animoff2();
  bool dead_ = false;
};

class EnemyHitcounter : public eng::Component {
  ENG_COMPONENT(EnemyHitcounter)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> Fighter_run;
  eng::Ref<eng::GameObject> fighter_hit;
  eng::Ref<eng::GameObject> fighter_exit;
  eng::Ref<eng::GameObject> againfire;
  eng::Ref<eng::GameObject> shotspawn;
  eng::Ref<eng::GameObject> punch;
  eng::Ref<eng::GameObject> Axe;
  eng::Ref<eng::GameObject> blood;
  eng::Ref<eng::GameObject> minimap_icon;
  eng::Ref<eng::Animator> anim;
  // Program statics: the shared count and the scene load it belongs to.
  static inline eng::Static<int> enemy_hitcount{0};
  static inline eng::Static<int> countScene{0};

  void Awake() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  bool dead() const { return dead_; }

 private:
  void goDown(const char* state, bool gunman);
  void knockDown();
  void kill();
  eng::Routine againhit();
  eng::Routine againhit_fighter_gangster();
  eng::Routine againhit_fire_gangster();
  eng::Routine lookatplayeroff();
  eng::Routine Deathenemy();
  eng::Routine Deathenemyfire();
  bool dead_ = false;
};

bool DeadEnemy(const eng::GameObject* o);
