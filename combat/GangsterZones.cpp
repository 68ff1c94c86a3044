/*
 * Wakes, redirects and calms gangsters as the player, or another named object, crosses trigger
 * zones. Where a zone type serves several cases, its object name selects one; Numbered takes a
 * digit 1 to 4 from it, which is put back into tags such as "Gangster2_Fire" to find the man and
 * his gun. Several entry zones switch on an exit zone and hide themselves, and ExitPlayer later
 * calms the man and retires after a delay. Gunman and Fighter return null for a dead man as for a
 * missing one, so callers need one check.
 */
#include "combat/GangsterZones.h"

#include <cstdio>
#include <string>
#include <utility>
#include <string_view>

#include "combat/EnemySwitches.h"
#include "combat/HitCounters.h"
#include "combat/MeleeContacts.h"
#include "combat/Mover.h"
#include "combat/lookatplayer.h"
#include "engine/core/Log.h"
#include "engine/path/PathMover.h"
#include "engine/physics/Collider.h"
#include "missions/CharterScript.h"
#include "missions/LookAtComponents.h"
#include "missions/MakeMapobject.h"
#include "missions/thegoal_qx08.h"

ENG_NO_OPERATIONS(Gangster_hit, eng::Component)
ENG_NO_OPERATIONS(Fire_Gangster, eng::Component)
ENG_NO_OPERATIONS(Droup_hitfire, eng::Component)
ENG_NO_OPERATIONS(Againfire_firegangsters, eng::Component)
ENG_NO_OPERATIONS(EnemyResponse, eng::Component)
ENG_NO_OPERATIONS(FighterEnemyResponse, eng::Component)
ENG_NO_OPERATIONS(Enemyreach, eng::Component)
const eng::ClassInfo& ExitPlayer::StaticClass() {
  static const eng::ClassInfo info("ExitPlayer", {eng::Op("hitfiredeactive", &ExitPlayer::hitfiredeactive)},
                                   &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(ExitPlayer_EnemyRange, eng::Component)
ENG_NO_OPERATIONS(GangsterRun, eng::Component)

namespace {

// The follow zones test the same two tags in IsPlayerLeaving; a new player tag has to go into
// both.
bool IsPlayer(const eng::Collider& c) { return c.CompareTag("Player") || c.CompareTag("char_shadow_child"); }

// A dead enemy stays as he lies: the zones pass him over like a missing one.
eng::GameObject* Live(eng::GameObject* g) { return DeadEnemy(g) ? nullptr : g; }

// Whether the enemy a zone hangs below is dead.
bool DeadAbove(const eng::GameObject& zone) {
  // Climbs to the root, since the enemy may sit at any height above the zone.
  for (const eng::Transform* t = zone.transform().parent(); t; t = t->parent())
    if (DeadEnemy(&t->gameObject())) return true;
  return false;
}

// Looks the tag up from a buffer on the stack (no string made per contact).
eng::GameObject* Tagged(const char* pre, int n, const char* post) {
  char tag[64];
  const int length = std::snprintf(tag, sizeof tag, "%s%d%s", pre, n, post);
  // snprintf returns the length it needed, so 64 or more means the tag was cut; the string form
  // then looks up the whole tag.
  if (length < 0 || length >= static_cast<int>(sizeof tag))
    return eng::GameObject::FindWithTag(std::string(pre) + std::to_string(n) + post);
  return eng::GameObject::FindWithTag(std::string_view(tag, static_cast<size_t>(length)));
}
eng::GameObject* Gunman(int n) { return Live(Tagged("Gangster", n, "_Fire")); }
// Not passed through Live: the callers use it after Gunman(n) has found a living man.
eng::GameObject* Gun(int n) { return Tagged("Gangster", n, "_shot"); }
eng::GameObject* Fighter(int n) { return Live(Tagged("Gangster", n, "_Fight")); }

// `atEnemy` chooses whom he aims at: false when the player entered, true when a
// "GangsterN_firehit" object did. Patrol goes off before aiming comes on, and the gun starts last.
void WakeGunman(int n, bool atEnemy) {
  eng::GameObject* g = Gunman(n);
  if (!g) return;
  SwitchComponent<CharterScript>(g, false);
  if (atEnemy) {
    SwitchComponent<lookatenemy>(g, true);
  } else {
    SwitchComponent<lookatplayer>(g, true);
  }
  SetAnimBool(g, "g_fire", true);
  SwitchComponent<Mover>(Gun(n), true);
}

// Reverses the `atEnemy` case of WakeGunman; lookatplayer is left as it is here and switched off
// by ExitPlayer.
void CalmGunman(int n) {
  eng::GameObject* g = Gunman(n);
  if (!g) return;
  SwitchComponent<CharterScript>(g, true);
  SwitchComponent<lookatenemy>(g, false);
  // False for gunmen 1 and 2, true for 3 and 4; the gun stops for all four through its Mover.
  // ExitPlayer applies the same rule, so change both together.
  SetAnimBool(g, "g_fire", n >= 3);
  SwitchComponent<Mover>(Gun(n), false);
}

void ArmStanding(eng::GameObject* g, eng::GameObject* gun) {
  // A dead or missing man leaves his gun untouched too.
  if (!(g = Live(g))) return;
  SwitchComponent<lookatplayer>(g, true);
  FreezeBody(g, true);
  PlayState(g, "gunplay");
  SwitchComponent<Mover>(gun, true);
}

// Which pair of gunmen a passing "GangsterN_firehit" object stands for.
int PairOf(std::string_view name) {
  // "Gangster2_firehit" gives 1 and "Gangster4_firehit" gives 3, the first man of the pair;
  // callers add 1 for the second.
  const int n = Numbered(name, "Gangster", "_firehit");
  return n == 0 ? 0 : (n <= 2 ? 1 : 3);
}

// For the player these zones run the shared entry steps of Gangster_hit (icon, exit zone, hiding)
// and wake nobody.
bool IsQuietEntry(std::string_view own) {
  return Numbered(own, "Gangster_axeman", "_hit") || Numbered(own, "Gangster_Stickman", "_hit") ||
         own == "Driver1_firehit" || own == "Driver1_fighthit" || own == "Driver1_Axemanhit" ||
         own == "Driver1_Stickmanhit";
}

// The group a "GroupN_hit" zone acts as (5 as 4, 9 as 8); 0 for none.
int GroupOf(std::string_view name) {
  // Numbered does not fit here, as it takes one digit up to 4. Names match whole, so "Group10_hit"
  // gives 0.
  static constexpr std::pair<std::string_view, int> kGroups[] = {
      {"Group1_hit", 1}, {"Group2_hit", 2}, {"Group3_hit", 3},  {"Group4_hit", 4},
      {"Group5_hit", 4}, {"Group8_hit", 8}, {"Group9_hit", 8}, {"Group11_hit", 11},
  };
  for (auto [n, g] : kGroups)
    if (n == name) return g;
  return 0;
}

}  // namespace

void Gangster_hit::OnTriggerEnter(eng::Collider& other) {
  if (IsPlayer(other)) {
    eng::Log::Write("player collide");
    const std::string& own = name();
    const int gunman = Numbered(own, "Gangster", "_firehit");
    const int fighter = Numbered(own, "Gangster", "_fight_hit");
    if (gunman || fighter || IsQuietEntry(own)) {
      SwitchComponent<MakeMapobject>(minimapicon.get(), true);
      SwitchObject(Exitplayer.get(), true);
      // Hides the zone but does not end this call, so the wake steps below still run.
      gameObject().SetActive(false);
    }
    if (gunman) WakeGunman(gunman, false);
    if (fighter) {
      eng::GameObject* f = Fighter(fighter);
      SwitchComponent<lookatplayer>(f, true);
      SwitchComponent<CharterScript>(f, false);
      SwitchComponent<thegoal_qx08>(f, true);
    }
  }
  // Tests the name of the entering object, not of the zone: "Gangster3_firehit" wakes gunmen 3 and
  // 4, aimed at the enemy.
  if (const int first = PairOf(other.name())) {
    WakeGunman(first, true);
    WakeGunman(first + 1, true);
  }
}

void Gangster_hit::OnTriggerExit(eng::Collider& other) {
  if (IsPlayer(other)) eng::Log::Write("player collide");
  if (const int first = PairOf(other.name())) {
    CalmGunman(first);
    CalmGunman(first + 1);
  }
}

void Fire_Gangster::OnTriggerEnter(eng::Collider& other) {
  if (!IsPlayer(other)) return;
  ArmStanding(Gangster1.get(), Shotspawn1.get());
  gameObject().SetActive(false);
}

void Droup_hitfire::OnTriggerEnter(eng::Collider& other) {
  if (!IsPlayer(other)) return;
  const int group = GroupOf(name());
  if (!group) return;
  // The group's one icon gives way to the separate icons shown below.
  if (Group_mapicon) eng::Destroy(Group_mapicon.get());
  switch (group) {
    case 1:
      SwitchObject(mapicon1.get(), true);
      ArmStanding(Gangster1.get(), Shotspawn1.get());
      SwitchObject(checkpoint.get(), false);
      break;
    case 2:
      ArmStanding(Gangster1.get(), Shotspawn1.get());
      SwitchObject(mapicon1.get(), true);
      ArmStanding(Gangster2.get(), Shotspawn2.get());
      SwitchObject(mapicon2.get(), true);
      SwitchObject(checkpoint.get(), false);
      break;
    case 3: {
      const std::pair<eng::GameObject*, eng::GameObject*> pairs[] = {{Gangster1.get(), mapicon1.get()},
                                                                     {Gangster2.get(), mapicon2.get()}};
      // This group walks at the player instead of shooting from a standstill, so the bodies are
      // freed, not frozen as in ArmStanding.
      for (auto [g, icon] : pairs) {
        SwitchObject(icon, true);
        if (!Live(g)) continue;
        SwitchComponent<lookatplayer>(g, true);
        FreezeBody(g, false);
        SwitchComponent<thegoal_qx08>(g, true);
        PlayState(g, "walking_inPlace");
      }
      SwitchObject(checkpoint.get(), false);
      break;
    }
    // Groups 4, 5, 8, 9 and 11 just exchange icons and touch no gangster; of these, 11 alone hides
    // the checkpoint.
    case 4:
      SwitchObject(mapicon1.get(), true);
      SwitchObject(mapicon2.get(), true);
      break;
    case 8:
      SwitchObject(mapicon1.get(), true);
      SwitchObject(mapicon2.get(), true);
      SwitchObject(mapicon3.get(), true);
      break;
    case 11:
      SwitchObject(mapicon1.get(), true);
      SwitchObject(mapicon2.get(), true);
      SwitchObject(mapicon3.get(), true);
      SwitchObject(mapicon4.get(), true);
      SwitchObject(checkpoint.get(), false);
      break;
    default:
      break;
  }
  gameObject().SetActive(false);
}

void Droup_hitfire::OnTriggerExit(eng::Collider& other) {
  if (!IsPlayer(other) || name() != "Group1_hit") return;
  eng::GameObject* g = Gunman(1);
  if (!g) return;
  SwitchComponent<lookatplayer>(g, false);
  FreezeBody(g, false);
  PlayState(g, "idle");
  SwitchComponent<Mover>(Gun(1), false);
}

void Againfire_firegangsters::OnTriggerEnter(eng::Collider& other) {
  if (!IsPlayer(other)) return;
  const int n = Numbered(name(), "Gangster", "_fireagain");
  if (!n) return;
  eng::GameObject* g = Gunman(n);
  if (!g) return;
  // This zone does not switch itself off, so each entry arms him again. His aim is not changed
  // here.
  FreezeBody(g, true);
  if (eng::Animator* a = SetAnimBool(g, "g_fire", true)) anim = a;
  SwitchComponent<Mover>(Gun(n), true);
}

void EnemyResponse::OnTriggerEnter(eng::Collider& other) {
  if (!IsPlayer(other)) return;
  eng::Log::Write("player collide");
  // A dead man is passed over, yet the exit zone still appears and this zone still retires.
  if (eng::GameObject* g = Live(Gangster.get())) {
    SwitchComponent<lookatplayer>(g, true);
    SwitchComponent<thegoal_qx08>(g, true);
    PlayState(g, "walking_inPlace");
    FreezeBody(g, false);
  }
  SwitchObject(ExitPlayer.get(), true);
  gameObject().SetActive(false);
}

void FighterEnemyResponse::OnTriggerEnter(eng::Collider& other) {
  if (!IsPlayer(other)) return;
  eng::Log::Write("player collide");
  if (eng::GameObject* g = Live(Gangster.get())) {
    SwitchComponent<lookatenemy>(g, false);
    SwitchComponent<lookatplayer>(g, true);
    if (auto* goal = g->GetComponent<thegoal_qx08>()) {
      // The follower is off while its goal changes, so it comes back on with `CharshadowT` already
      // in place.
      goal->setEnabled(false);
      goal->goal = CharshadowT.get();
      goal->setEnabled(true);
    }
    PlayState(g, "running_inPlace");
    FreezeBody(g, false);
  }
  SwitchObject(ExitPlayer.get(), true);
  SwitchObject(checkpoint.get(), false);
  gameObject().SetActive(false);
}

// The collider is not looked at: any contact sends the enemy to `enemyp2` and uses the zone up.
void Enemyreach::OnTriggerEnter(eng::Collider&) {
  if (auto* mover = enemy ? enemy->GetComponent<eng::PathMover>() : nullptr) {
    mover->startOnLoad = false;
    // The old run ends before the path is swapped, and StartMove comes last so that it starts with
    // the settings made here.
    mover->Stop();
    mover->loopType = eng::PathLoop::Loop;
    mover->SetPath(enemyp2.get());
    mover->ChangeSpeed(10.0f);
    mover->StartMove();
  }
  gameObject().SetActive(false);
}

void GangsterRun::OnTriggerExit(eng::Collider& other) {
  if (!IsPlayer(other)) return;
  eng::Log::Write({"Player Exit tag=", other.tag()});
  // "Gangster2_fight_Run" leads to the fighter tagged "Gangster2_Fight".
  const int n = Numbered(name(), "Gangster", "_fight_Run");
  if (!n) return;
  eng::GameObject* f = Fighter(n);
  if (!f) return;
  SwitchComponent<thegoal_qx08>(f, true);
  if (eng::Animator* a = SetAnimBool(f, "run_player", true)) anim = a;
}

// The first part serves numbered zones, the table below the driver zones, whose names fit none of
// the numbered forms. One call therefore starts at most one hitfiredeactive.
void ExitPlayer::OnTriggerExit(eng::Collider& other) {
  const std::string& own = name();
  if (IsPlayer(other)) {
    // Stays true for a numbered zone whose gangster is dead, so the zone is still put away.
    bool retire = true;
    // Numbered wants the exact length, so "ExitPlayer2" fails here and matches the next test.
    if (const int n = Numbered(own, "ExitPlayer_firegangster", "")) {
      if (eng::GameObject* g = Gunman(n)) {
        FreezeBody(g, false);
        SwitchComponent<CharterScript>(g, true);
        SwitchComponent<lookatplayer>(g, false);
        if (eng::Animator* a = SetAnimBool(g, "g_fire", n >= 3)) anim = a;
        SwitchComponent<Mover>(Gun(n), false);
      }
    } else if (const int f = Numbered(own, "ExitPlayer", "")) {
      if (eng::GameObject* g = Fighter(f)) {
        SwitchComponent<lookatplayer>(g, false);
        SwitchComponent<CharterScript>(g, true);
        SwitchComponent<thegoal_qx08>(g, false);
        if (eng::Animator* a = SetAnimBool(g, "run_walk", true)) anim = a;
      }
    } else if (Numbered(own, "ExitPlayer_Axeman", "") || Numbered(own, "ExitPlayer_Stickman", "")) {
      SwitchObject(Axe.get(), false);
      SwitchComponent<eng::CapsuleCollider>(Axe.get(), false);
      eng::GameObject& self = gameObject();
      // Without this check a dead axe man would get his CharterScript back; his axe is put away
      // either way.
      if (!DeadAbove(self)) {
        if (auto* c = self.GetComponentInParent<thegoal_qx08>()) c->setEnabled(false);
        if (auto* c = self.GetComponentInParent<lookatplayer>()) c->setEnabled(false);
        if (auto* c = self.GetComponentInParent<CharterScript>()) c->setEnabled(true);
        if (auto* c = self.GetComponentInParent<AgainFight>()) c->setEnabled(false);
      }
    } else {
      retire = false;
    }
    if (retire) StartCoroutine(hitfiredeactive());
  }
  // `zone` is this object's name, `car` an object whose exit counts like the player's, `state` the
  // driver's next animation and `gun` whether a Mover has to stop.
  struct DriverZone {
    const char* zone;
    const char* car;
    const char* state;
    bool gun;
  };
  static constexpr DriverZone kDrivers[] = {
      {"ExitPlayer_Driver1Fire", "Car1_fire", "walking_inPlace", true},
      {"ExitPlayer_Driver1Fighter", "Car1_fight", "walking_inPlace 0", false},
      {"ExitPlayer_Driver1axeman", "Car1_Axemann", "walking_inPlace", false},
      {"ExitPlayer_Driver1Stickman", "Car1_Stickman", "walking_inPlace", false},
  };
  for (const DriverZone& d : kDrivers) {
    if (own != d.zone) continue;
    // Here the tag "char_shadow_child" does not count: the exit has to come from "Player" or the
    // named car.
    if (!other.CompareTag("Player") && other.name() != d.car) return;
    if (d.gun) SwitchComponent<Mover>(DriverShotSpawn.get(), false);
    calmDriver(d.state);
    StartCoroutine(hitfiredeactive());
    return;
  }
}

void ExitPlayer::calmDriver(const char* state) {
  eng::GameObject& self = gameObject();
  if (auto* c = self.GetComponentInParent<lookatplayer>()) c->setEnabled(false);
  if (auto* c = self.GetComponentInParent<thegoal_qx08>()) c->setEnabled(false);
  if (eng::Animator* a = PlayState(Caracter2Driver.get(), state)) anim = a;
}

eng::Routine ExitPlayer::hitfiredeactive() {
  co_await eng::Wait(5.0);
  SwitchObject(minimapicon.get(), true);
  if (auto* reg = minimapicon ? minimapicon->GetComponent<MakeMapobject>() : nullptr) {
    // Called as a plain method: the component stays and is then disabled, so Gangster_hit can
    // enable it again.
    reg->OnDestroy();
    reg->setEnabled(false);
  }
  gameObject().SetActive(false);
}

void ExitPlayer_EnemyRange::OnTriggerExit(eng::Collider& other) {
  if (!IsPlayer(other)) return;
  eng::GameObject* g = Live(Gangster.get());
  // His gun is left alone as well. The zone itself stays active and works on each exit.
  if (!g) return;
  SwitchComponent<thegoal_qx08>(g, false);
  SwitchComponent<lookatplayer>(g, false);
  PlayState(g, "idle");
  SwitchComponent<Mover>(shotSpawn.get(), false);
}
