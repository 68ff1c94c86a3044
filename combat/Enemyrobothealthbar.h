#pragma once
// An enemy robot's health, on the robot's body; the body's own tag says which
// robot it is ("enemyRobot" fires gun "Enemy1_hit_fire", "enemyRobotN" for
// N = 2..6 gun "EnemyN_hit_fire").
// - Each contact of an object tagged "bolt" lowers `healthbar` by 0.25.
// - When the fill first drops below 0.2 (the fourth bolt on a full bar: 1,
//   0.75, 0.5, 0.25, 0) the robot dies, once: `Destroycounter.count` rises
//   by 1 (also for a tag outside the table), and for a row of the table the
//   body's capsule goes off with its gravity, `Enemyhealthbar` and
//   `firecollider` hide, the gun's Mover goes off, `shotspwan` and
//   `enemyicon` are destroyed, the patrol stops and the animator plays
//   "death" ("shot" false). The death steps stop at the first missing object.
// - Later bolts only lower the bar.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class Enemyrobothealthbar : public eng::Component {
  ENG_COMPONENT(Enemyrobothealthbar)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Image> healthbar;
  eng::Ref<eng::GameObject> Enemyhealthbar;
  eng::Ref<eng::GameObject> firecollider;
  eng::Ref<eng::GameObject> shotspwan;
  eng::Ref<eng::GameObject> enemyicon;
  // Run-time state: the animator taken at death.
  eng::Ref<eng::Animator> anim;

  void OnCollisionEnter(const eng::Collision& collision) override;
  bool dead() const { return dead_; }

  // The gun tag of a robot tag; null outside the table.
  static const char* GunOf(std::string_view robotTag);
  // True when the object tagged `robotTag` carries a robot health that died.
  static bool IsDead(std::string_view robotTag);

 private:
  void die(const char* robot, const char* gun);
  bool dead_ = false;
};
