/*
 * Lowers a robot's bar on bolt contacts and shuts the robot down when the fill gets low. The
 * robot's own tag is the key: it selects the table row, through which die() finds the body and the
 * gun in the scene. `dead_` lets this happen once, and IsDead lets other code ask for it by tag.
 */
#include "combat/Enemyrobothealthbar.h"

#include <string_view>
#include <utility>

#include "combat/Mover.h"
#include "combat/TaggedParts.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "missions/CharterScript.h"
#include "missions/Destroycounter.h"

ENG_NO_OPERATIONS(Enemyrobothealthbar, eng::Component)

namespace {
constexpr float kBoltDamage = 0.25f;
// A bar set to 0.4 dies on the first bolt (0.15), while one at 0.25 is still alive.
constexpr float kDeathBelow = 0.2f;
// Robot tags are passed on through data(), so they have to stay null-terminated literals.
constexpr std::pair<std::string_view, const char*> kRobots[] = {
    {"enemyRobot", "Enemy1_hit_fire"},   {"enemyRobot2", "Enemy2_hit_fire"}, {"enemyRobot3", "Enemy3_hit_fire"},
    {"enemyRobot4", "Enemy4_hit_fire"}, {"enemyRobot5", "Enemy5_hit_fire"}, {"enemyRobot6", "Enemy6_hit_fire"},
};
}  // namespace

const char* Enemyrobothealthbar::GunOf(std::string_view robotTag) {
  for (auto [robot, gun] : kRobots)
    if (robot == robotTag) return gun;
  return nullptr;
}

bool Enemyrobothealthbar::IsDead(std::string_view robotTag) {
  eng::GameObject* o = eng::GameObject::FindWithTag(robotTag);
  auto* h = o ? o->GetComponent<Enemyrobothealthbar>() : nullptr;
  return h && h->dead();
}

void Enemyrobothealthbar::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("bolt")) return;
  eng::Image& bar = *healthbar;
  bar.setFillAmount(bar.fillAmount() - kBoltDamage);
  if (!(bar.fillAmount() < kDeathBelow) || dead_) return;
  // Set before die(), so a death cut short by a missing part is neither counted nor started again.
  dead_ = true;
  ++Destroycounter::count;
  for (auto [robot, gun] : kRobots)
    if (CompareTag(robot)) {
      die(robot.data(), gun);
      return;
    }
}

void Enemyrobothealthbar::die(const char* robot, const char* gun) {
  // The tag lookup picks the body, so a robot tag has to be unique in the scene.
  eng::GameObject& body = TaggedObject(robot);
  eng::Require(body.GetComponent<eng::CapsuleCollider>()).setEnabled(false);
  eng::Require(body.GetComponent<eng::Rigidbody>()).setUseGravity(false);
  Enemyhealthbar->SetActive(false);
  SwitchTagged<Mover>(gun, false);
  firecollider->SetActive(false);
  eng::Destroy(shotspwan.get());
  eng::Destroy(enemyicon.get());
  eng::Require(body.GetComponent<CharterScript>()).setEnabled(false);
  anim = &eng::Require(body.GetComponent<eng::Animator>());
  anim->SetBool("shot", false);
  anim->SetBool("death", true);
  // Enemyraycast may have switched the animator off on sight; the death could not play without
  // this.
  anim->setEnabled(true);
}
