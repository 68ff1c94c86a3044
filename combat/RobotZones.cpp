/*
 * Trigger volumes switch enemies between patrol and attack by turning their tagged components on
 * and off. Entry to an Enemyhitfire zone finds its row in the table, sets up that enemy and starts
 * a delayed routine for its gun; exit resets the whole group, not just the zone's own enemy. The
 * other two components handle the sight robots directly. Since the state lives in the enemies'
 * components, zones affect one another's enemies.
 */
#include "combat/RobotZones.h"

#include <string>
#include <string_view>

#include "combat/Enemyrobothealthbar.h"
#include "combat/Mover.h"
#include "combat/TaggedParts.h"
#include "combat/lookatplayer.h"
#include "engine/physics/Collider.h"
#include "missions/CharterScript.h"
#include "missions/LookAtComponents.h"
#include "player/PlayerPosition_qx08.h"

// These names are what StartCoroutine receives from the table's routine column, so a renamed
// method must be changed in both places.
const eng::ClassInfo& Enemyhitfire::StaticClass() {
  static const eng::ClassInfo info(
      "Enemyhitfire",
      {eng::Op("shotDelay1", &Enemyhitfire::shotDelay1), eng::Op("shotDelay2", &Enemyhitfire::shotDelay2),
       eng::Op("shotDelay3", &Enemyhitfire::shotDelay3), eng::Op("shotDelay4", &Enemyhitfire::shotDelay4),
       eng::Op("shotDelay5", &Enemyhitfire::shotDelay5), eng::Op("shotDelay6", &Enemyhitfire::shotDelay6)},
      &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(Enemyhitfire2, eng::Component)
ENG_NO_OPERATIONS(EnemyFireoff, eng::Component)

namespace {

// The zone is matched against the trigger's object name, while enemy and gun are tags. Row order
// matters: shotDelay1 to shotDelay6 pass fixed indices 0 to 5, and resetRobot takes n - 1.
struct ZoneRow {
  std::string_view zone;
  const char* enemy;
  const char* gun;
  double delay;
  const char* routine;
};
// Row 0 is the SWAT man, rows 1..5 robots 2..6.
constexpr ZoneRow kZones[] = {
    {"enemyhitfireswat1", "enemy1", "Enemy1_hit_fire", 0.5, "shotDelay1"},
    {"enemyhitfire2", "enemyRobot2", "Enemy2_hit_fire", 1.8, "shotDelay2"},
    {"enemyhitfire3", "enemyRobot3", "Enemy3_hit_fire", 1.8, "shotDelay3"},
    {"enemyhitfire4", "enemyRobot4", "Enemy4_hit_fire", 1.8, "shotDelay4"},
    {"enemyhitfire5", "enemyRobot5", "Enemy5_hit_fire", 1.8, "shotDelay5"},
    {"enemyhitfire6", "enemyRobot6", "Enemy6_hit_fire", 1.8, "shotDelay6"},
};

bool IsPlayer(const eng::Collider& c) { return c.CompareTag("Player") || c.CompareTag("char_shadow_child"); }

// Only a MissingReference is swallowed. The step ends at the throw, and whatever it switched
// before that stays switched.
template <class F>
void Guarded(F&& step) {
  try {
    step();
  } catch (const eng::MissingReference&) {
  }
}

eng::Animator& AnimatorOf(std::string_view tag) { return TaggedPart<eng::Animator>(tag); }

// A sight robot back on its patrol, its gun off; the dead stay down.
void ResetSightRobot(const char* robot, const char* gun) {
  // The death check comes first because the lines below would set a dead robot walking again.
  if (Enemyrobothealthbar::IsDead(robot)) return;
  SwitchTagged<CharterScript>(robot, true);
  AnimatorOf(robot).setEnabled(true);
  SwitchTagged<lookatplayer>(robot, false);
  SwitchTagged<Mover>(gun, false);
}

}  // namespace

void Enemyhitfire::OnTriggerEnter(eng::Collider& other) {
  if (!IsPlayer(other)) return;
  const std::string& own = name();
  for (int row = 0; row < static_cast<int>(std::size(kZones)); ++row) {
    const ZoneRow& z = kZones[row];
    if (z.zone != own) continue;
    // The SWAT man has a separate firing figure whose animator is swapped in, so this branch uses
    // neither the health bar nor the "shot" flag.
    if (row == 0) {
      AnimatorOf(z.enemy).setEnabled(false);
      AnimatorOf("fire_swat1").setEnabled(true);
      SwitchTagged<lookatplayer>(z.enemy, true);
    } else {
      Enemyhealthbar->SetActive(true);
      anim = &AnimatorOf(z.enemy);
      anim->SetBool("shot", true);
      SwitchTagged<CharterScript>(z.enemy, false);
      SwitchTagged<lookatplayer>(z.enemy, true);
      // Read once on entry: getting into or out of the car inside the zone does not change the aim
      // until the next entry.
      const bool car = PlayerPosition_qx08::isCar;
      SwitchTagged<lookatcar>(z.enemy, car);
      SwitchTagged<lookatplayer>(z.gun, !car);
    }
    // Started last, so a missing object above ends the handler before any shot is scheduled.
    StartCoroutine(z.routine);
    return;
  }
}

eng::Routine Enemyhitfire::gunAfter(int row) {
  // The row is passed by value and survives the wait. Nothing is checked again afterwards, neither
  // the player's presence nor the robot's death.
  co_await eng::Wait(kZones[row].delay);
  SwitchTagged<Mover>(kZones[row].gun, true);
}

void Enemyhitfire::resetRobot(int n) {
  // Robot numbers start at 2 and rows at 0: n = 3 reads row 2, which is enemyRobot3.
  const ZoneRow& z = kZones[n - 1];
  if (Enemyrobothealthbar::IsDead(z.enemy)) return;
  anim = &AnimatorOf(z.enemy);
  anim->SetBool("shot", false);
  SwitchTagged<CharterScript>(z.enemy, true);
  // The zone's own entry leaves this animator on, but Enemyhitfire2 turns off the one of
  // enemyRobot2, so the reset has to enable it.
  anim->setEnabled(true);
  SwitchTagged<lookatplayer>(z.enemy, false);
  SwitchTagged<Mover>(z.gun, false);
  SwitchTagged<lookatcar>(z.enemy, false);
  SwitchTagged<lookatplayer>(z.gun, false);
  Enemyhealthbar->SetActive(false);
}

void Enemyhitfire::OnTriggerExit(eng::Collider& other) {
  if (!IsPlayer(other)) return;
  Guarded([] {
    AnimatorOf("enemy1").setEnabled(true);
    AnimatorOf("fire_swat1").setEnabled(false);
    SwitchTagged<lookatplayer>("enemy1", false);
    SwitchTagged<Mover>("Enemy1_hit_fire", false);
  });
  // One guard per robot lets the loop carry on with the next when a part is missing.
  for (int n = 2; n <= 6; ++n) Guarded([&] { resetRobot(n); });
  Guarded([this] {
    SwitchTagged<CharterScript>("Heli_1", true);
    SwitchTagged<lookatplayer>("Heli_1", false);
    SwitchTagged<lookatplayer>("Heli1_hitfire", false);
    eng::Require(helicopter->GetComponent<helilocalrotation>()).setEnabled(true);
  });
}

void Enemyhitfire2::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  SwitchTagged<CharterScript>("enemyRobot2", false);
  AnimatorOf("enemyRobot2").setEnabled(false);
  SwitchTagged<lookatplayer>("enemyRobot2", true);
  SwitchTagged<Mover>("Fire Enemy2", true);
}

// The collider is unnamed because it is not examined: enemies and shots trigger the reset as well
// as the player.
void EnemyFireoff::OnTriggerEnter(eng::Collider&) {
  Guarded([] { ResetSightRobot("enemyRobot", "Fire Enemy"); });
  Guarded([] { ResetSightRobot("enemyRobot2", "Fire Enemy2"); });
}
