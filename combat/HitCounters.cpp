/*
 * Turns contacts with the player's fists and bolts into lost health, knock-downs and deaths. Both
 * counters filter by tag, drop hits on the dead and spend the fist before they act, and the
 * carrying object's name picks the steps. GangstersHit_counter works on the objects in its fields,
 * EnemyHitcounter on its own object and a static count. The fall starts at once, and routines
 * later settle the body or get it up. Neither clears dead_, which DeadEnemy reads for outside
 * callers.
 */
#include "combat/HitCounters.h"

#include <string>

#include "combat/EnemySwitches.h"
#include "combat/FollowZones.h"
#include "combat/HitEffects.h"
#include "combat/Mover.h"
#include "combat/lookatplayer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "missions/CharterScript.h"
#include "missions/Destroycounter.h"
#include "missions/thegoal_qx08.h"

const eng::ClassInfo& GangstersHit_counter::StaticClass() {
  static const eng::ClassInfo info("GangstersHit_counter", {eng::Op("Animoff2", &GangstersHit_counter::Animoff2)},
                                   &eng::Component::StaticClass());
  return info;
}
const eng::ClassInfo& EnemyHitcounter::StaticClass() {
  static const eng::ClassInfo info(
      "EnemyHitcounter",
      {eng::Op("againhit", &EnemyHitcounter::againhit),
       eng::Op("againhit_fighter_gangster", &EnemyHitcounter::againhit_fighter_gangster),
       eng::Op("againhit_fire_gangster", &EnemyHitcounter::againhit_fire_gangster),
       eng::Op("lookatplayeroff", &EnemyHitcounter::lookatplayeroff),
       eng::Op("Deathenemy", &EnemyHitcounter::Deathenemy), eng::Op("Deathenemyfire", &EnemyHitcounter::Deathenemyfire)},
      &eng::Component::StaticClass());
  return info;
}

namespace {
constexpr const char* kDeathState = "sword_and_shield_death";

// A "player_punch1" fist counts once: its capsule goes off with the hit.
void SpendPunch(const eng::Collision& c) {
  if (c.CompareTag("player_punch1")) SwitchComponent<eng::CapsuleCollider>(c.gameObject, false);
}

enum class HitKind { None, Melee, Fighter, Gunman };

// A nonzero number counts as a match. A name that fits no row gives None, and knockDown and kill
// then leave that enemy standing.
HitKind KindOf(std::string_view own) {
  if (Numbered(own, "AxeMan", "") || Numbered(own, "StickMan", "")) return HitKind::Melee;
  if (Numbered(own, "Gangster", "_Fight")) return HitKind::Fighter;
  if (Numbered(own, "Gangster", "_fire")) return HitKind::Gunman;
  return HitKind::None;
}

void Logcount() { eng::Log::Write("Destroy Enemies=", Destroycounter::count.get()); }
}  // namespace

bool DeadEnemy(const eng::GameObject* o) {
  if (!o) return false;
  const auto* bar = o->GetComponent<GangstersHit_counter>();
  const auto* shared = o->GetComponent<EnemyHitcounter>();
  return (bar && bar->dead()) || (shared && shared->dead());
}

void GangstersHit_counter::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("player_punch1") && !collision.CompareTag("bolt") &&
      !collision.CompareTag("player_punch2"))
    return;
  if (dead_) return;
  if (healthbar) healthbar->setFillAmount(healthbar->fillAmount() - 0.3f);
  SpendPunch(collision);
  // die comes last because it acts as well as answers. It needs a bar below 0.3 (1.0 falls to 0.7,
  // 0.4, then 0.1) and returns false for names without a row, which leaves dead_ unset. Without a
  // healthbar nobody dies here.
  if (healthbar && healthbar->fillAmount() < 0.3f && die()) {
    dead_ = true;
    ++Destroycounter::count;
  }
}

bool GangstersHit_counter::die() {
  const std::string& own = name();
  eng::GameObject* g = Gangster.get();
  const int gunman = Numbered(own, "Gangster", "_fire");
  if (gunman >= 1 && gunman <= 3) {
    eng::Log::Write("death");
    SwitchComponent<lookatplayer>(g, false);
    SwitchComponent<CharterScript>(g, false);
    SwitchComponent<thegoal_qx08>(g, false);
    SwitchComponent<eng::CapsuleCollider>(g, false);
    PlayState(g, kDeathState);
    SwitchComponent<Mover>(shotspawn.get(), false);
    if (minimapicon) eng::Destroy(minimapicon.get(), 2.0);
    Logcount();
    return true;
  }
  // Axe men match only as numbers 1 and 2 under either suffix, while a fighter matches with any
  // nonzero number.
  const int axe = Numbered(own, "Gangster", "_Axeman");
  const int axeG4 = Numbered(own, "Gangster", "_AxemanG4");
  const bool melee = (axe >= 1 && axe <= 2) || (axeG4 >= 1 && axeG4 <= 2) || Numbered(own, "Gangster", "_Fighter");
  if (!melee) return false;
  eng::Log::Write("death");
  SwitchComponent<lookatplayer>(g, false);
  SwitchComponent<thegoal_qx08>(g, false);
  SwitchComponent<eng::CapsuleCollider>(g, false);
  FreezeBody(g, true);
  SwitchComponent<eng::Animator>(g, false);
  SwitchComponent<eng::Animator>(Axeman.get(), true);
  if (minimapicon) eng::Destroy(minimapicon.get(), 2.0);
  Logcount();
  SwitchObject(walkactive2.get(), false);
  SwitchComponent<eng::BoxCollider>(walkactive.get(), false);
  // A zone with Axeman_Walk also has its routines stopped, so no pending step of it runs on after
  // the death; any other object is just switched off.
  if (auto* walk = walkactive ? walkactive->GetComponent<Axeman_Walk>() : nullptr) {
    walk->setEnabled(false);
    walkactive->SetActive(false);
    walk->StopAllCoroutines();
  } else {
    SwitchObject(walkactive.get(), false);
  }
  StartCoroutine(Animoff2());
  return true;
}

// Repeats the switches 0.1 s after die, so an animator, look-at or goal turned on in between goes
// off again before the death state is played.
eng::Routine GangstersHit_counter::Animoff2() {
  co_await eng::Wait(0.1);
  eng::GameObject* g = Gangster.get();
  SwitchComponent<eng::Animator>(g, false);
  SwitchComponent<lookatplayer>(g, false);
  SwitchComponent<thegoal_qx08>(g, false);
  PlayState(g, kDeathState);
}

void EnemyHitcounter::Awake() {
  // The shared count starts over with each scene.
  const eng::World* world = eng::World::Current();
  const int scene = world ? world->scenesLoaded() : 0;
  // Only the first enemy to wake after a scene load resets the count. With scenesLoaded at 2 and
  // countScene at 1 it stores 2 and 0; the next enemy finds 2 and keeps the count, as does one
  // created mid-scene.
  if (scene != countScene) {
    countScene = scene;
    enemy_hitcount = 0;
  }
}

void EnemyHitcounter::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("player_punch1") && !collision.CompareTag("bolt")) return;
  // Returning here keeps hits on a dead enemy out of the shared count and leaves the fist unspent.
  if (dead_) return;
  SpendPunch(collision);
  // c is the count before this hit, whoever took the earlier ones: the scene's fourth counted hit
  // has c = 3 and knocks down the enemy it lands on, the eleventh has c = 10 and kills.
  const int c = enemy_hitcount;
  if (c == 3 || c == 6 || c == 9) knockDown();
  if (c == 10) kill();
  eng::Log::Write("hits enemy=" + std::to_string(c));
  eng::Log::Write("hit Punch1");
  ++enemy_hitcount;
  PlaceEffect(blood.get(), collision);
}

// The steps a knock-down and a death share: the state, a frozen body with its
// capsule and gravity off, the patrol and the look-at off, a gunman's re-arm
// zone and shot spawn off.
void EnemyHitcounter::goDown(const char* state, bool gunman) {
  eng::GameObject* self = &gameObject();
  anim = PlayState(self, state);
  // With the capsule off nothing would hold the body up, so it is frozen and loses gravity too.
  FreezeBody(self, true);
  SwitchComponent<eng::CapsuleCollider>(self, false);
  SetGravity(self, false);
  SwitchComponent<CharterScript>(self, false);
  SwitchComponent<lookatplayer>(self, false);
  if (gunman) {
    SwitchObject(againfire.get(), false);
    SwitchObject(shotspawn.get(), false);
  }
}

void EnemyHitcounter::knockDown() {
  const HitKind kind = KindOf(name());
  if (kind == HitKind::None) return;
  eng::GameObject* self = &gameObject();
  goDown("falling_down", kind == HitKind::Gunman);
  // A gunman's goal is left as it is, which is why againhit_fire_gangster does not turn one back
  // on.
  if (kind == HitKind::Gunman) {
    StartCoroutine(againhit_fire_gangster());
  } else {
    SwitchComponent<thegoal_qx08>(self, false);
    StartCoroutine(kind == HitKind::Melee ? againhit() : againhit_fighter_gangster());
  }
  StartCoroutine(lookatplayeroff());
}

void EnemyHitcounter::kill() {
  const HitKind kind = KindOf(name());
  if (kind == HitKind::None) return;
  dead_ = true;
  // Must come before the StartCoroutine calls below, which it would otherwise cancel too.
  StopAllCoroutines();  // no recovery after death
  eng::GameObject* self = &gameObject();
  goDown(kDeathState, kind == HitKind::Gunman);
  if (kind == HitKind::Gunman) {
    SwitchObject(fighter_hit.get(), false);
    SwitchObject(fighter_exit.get(), false);
    if (minimap_icon) eng::Destroy(minimap_icon.get(), 3.0);
    StartCoroutine(Deathenemyfire());
    StartCoroutine(lookatplayeroff());
    return;
  }
  SwitchComponent<thegoal_qx08>(self, false);
  if (minimap_icon) eng::Destroy(minimap_icon.get(), 3.0);
  StartCoroutine(Deathenemy());
  StartCoroutine(lookatplayeroff());
  SwitchObject(fighter_hit.get(), false);
  SwitchObject(Fighter_run.get(), false);
  SwitchObject(fighter_exit.get(), false);
  // goDown switched againfire off for gunmen only, so axe and stick men need it done here; a
  // fighter's is left alone.
  if (kind == HitKind::Melee) {
    SwitchObject(againfire.get(), false);
    SwitchObject(Axe.get(), false);
  } else {
    SwitchObject(punch.get(), false);
  }
}

namespace {
// Undoes goDown and the lost goal. With patrol false CharterScript stays off, as for fighters.
void GetUp(EnemyHitcounter& self, bool patrol) {
  eng::GameObject* o = &self.gameObject();
  PlayState(o, "walking_inPlace");
  FreezeBody(o, false);
  SwitchComponent<eng::CapsuleCollider>(o, true);
  SetGravity(o, true);
  if (patrol) SwitchComponent<CharterScript>(o, true);
  SwitchComponent<thegoal_qx08>(o, true);
  SwitchComponent<lookatplayer>(o, true);
}

// Switching the animator off holds the body in the pose it has reached, so the callers wait for
// the fall first. The capsule and gravity go off a second time, which undoes anything that turned
// them on meanwhile.
void LieStill(eng::GameObject* o) {
  SwitchComponent<eng::Animator>(o, false);
  SwitchComponent<eng::CapsuleCollider>(o, false);
  SetGravity(o, false);
}
}  // namespace

eng::Routine EnemyHitcounter::againhit() {
  co_await eng::Wait(8.0);
  GetUp(*this, true);
}

eng::Routine EnemyHitcounter::againhit_fighter_gangster() {
  co_await eng::Wait(8.0);
  GetUp(*this, false);
}

eng::Routine EnemyHitcounter::againhit_fire_gangster() {
  co_await eng::Wait(8.0);
  eng::GameObject* o = &gameObject();
  PlayState(o, "walking_inPlace");
  SwitchComponent<eng::CapsuleCollider>(o, true);
  SetGravity(o, true);
  SwitchComponent<lookatplayer>(o, true);
  SwitchObject(againfire.get(), true);
  SwitchObject(shotspawn.get(), true);
}

eng::Routine EnemyHitcounter::lookatplayeroff() {
  co_await eng::Wait(1.0);
  SwitchComponent<lookatplayer>(&gameObject(), false);
}

eng::Routine EnemyHitcounter::Deathenemy() {
  co_await eng::Wait(2.5);
  LieStill(&gameObject());
}

eng::Routine EnemyHitcounter::Deathenemyfire() {
  co_await eng::Wait(4.0);
  LieStill(&gameObject());
}
