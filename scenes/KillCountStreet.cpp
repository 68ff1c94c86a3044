#include "scenes/KillCountStreet.h"

#include <string>

#include "combat/GangsterZones.h"
#include "combat/HitCounters.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"

namespace scenes {

using eng::GameObject;
using eng::Vector3;

void AddMeleeHitCounter(const Gangster& g) {
  auto* hits = g.body->AddComponent<GangstersHit_counter>();
  hits->healthbar = g.healthBar->GetComponent<eng::Image>();
  hits->Gangster = g.body;
  hits->minimapicon = g.iconHolder;
  hits->walkactive = g.followZone;
  hits->walkactive2 = g.rangeZone;
}

namespace {

// A melee man's entry zone at `at` (`reach` wide) opening his exit zone,
// which hangs below `g` (`reach` + 16 wide) and, for a fighter, is given.
void meleeZones(eng::World& w, const Gangster& g, const std::string& entryName, GameObject& exit,
                const Vector3& at, float reach) {
  exit.SetActive(false);
  auto* calm = exit.AddComponent<ExitPlayer>();
  calm->minimapicon = g.iconHolder;
  calm->Axe = g.weapon;
  auto* wake = BuildTriggerBox(w, entryName, at, {reach, 6.0f, reach}).AddComponent<Gangster_hit>();
  wake->minimapicon = g.iconHolder;
  wake->Exitplayer = &exit;
}

}  // namespace

KillCountStreet PlaceKillCountStreet(eng::World& w, CityStreets& s, const Vector3& start) {
  KillCountStreet k;
  const Vector3 ahead(0.0f, 0.0f, 1.0f);
  const Vector3 gunmanAt = start + ahead * 24.0f;
  k.gunman = PlaceGangster(w, s, GangsterKind::Gunman, 2, gunmanAt, 180.0f);
  PlaceGunmanZones(w, k.gunman, start + ahead * 14.0f, 2, 16.0f);

  // The fighter waits beside the run, woken before the gunman, and comes at
  // the robot for a fist fight.
  const Vector3 fighterAt = start + Vector3(0.0f, 0.0f, 14.0f);
  k.fighter = PlaceGangster(w, s, GangsterKind::Fighter, 2, fighterAt, 180.0f, nullptr, "Gangster2_Fighter");
  AddMeleeHitCounter(k.fighter);
  const Vector3 fighterZone = start + ahead * 12.0f;
  GameObject& fighterExit = BuildTriggerBox(w, "ExitPlayer2", fighterZone, {60.0f, 6.0f, 60.0f});
  meleeZones(w, k.fighter, "Gangster2_fight_hit", fighterExit, fighterZone, 20.0f);
  BuildTriggerBox(w, "Gangster2_fight_Run", fighterZone, {20.0f, 6.0f, 20.0f}).AddComponent<GangsterRun>();

  struct Melee {
    Gangster* g;
    GangsterKind kind;
    int number;
    const char* name;
    const char* entry;
    const char* exit;
    float along;
  };
  const Melee melee[] = {
      {&k.axeMan, GangsterKind::AxeMan, 2, "Gangster1_Axeman", "Gangster_axeman2_hit", "ExitPlayer_Axeman2", 30.0f},
      {&k.stickMan, GangsterKind::StickMan, 3, "Gangster1_AxemanG4", "Gangster_Stickman3_hit", "ExitPlayer_Stickman3",
       36.0f},
  };
  for (const Melee& m : melee) {
    const Vector3 at = start + ahead * m.along;
    *m.g = PlaceGangster(w, s, m.kind, m.number, at, 180.0f, nullptr, m.name);
    AddMeleeHitCounter(*m.g);
    // Below him, on a kinematic body of its own: a wide trigger in his
    // body's compound would widen every contact test of his body.
    GameObject& exit = w.CreateObject(m.exit, &m.g->body->transform());
    exit.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    auto* box = exit.AddComponent<eng::BoxCollider>();
    box->setSize({40.0f, 6.0f, 40.0f});
    box->setIsTrigger(true);
    meleeZones(w, *m.g, m.entry, exit, at - ahead * 12.0f, 12.0f);
  }
  return k;
}

}  // namespace scenes
