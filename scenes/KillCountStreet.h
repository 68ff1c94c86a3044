#pragma once
// A kill-count street: one gangster of every kind up the robot's street,
// each named as GangstersHit_counter's death rows read him, so each death
// counts towards the level's target:
// - the gunman "Gangster2_fire" with his entry and exit zones;
// - the fist fighter "Gangster2_Fighter" (tag "Gangster2_Fight"), sent at the
//   robot by his entry zone "Gangster2_fight_hit", after it again by
//   "Gangster2_fight_Run" and calmed by "ExitPlayer2";
// - the axe man "Gangster1_Axeman" and the stick man "Gangster1_AxemanG4",
//   each with his entry zone ("Gangster_axeman2_hit",
//   "Gangster_Stickman3_hit") and his exit zone below him.
// Each has a full health bar with its hit counter; the melee men's follow
// zones go with their death. Laid out along the robot's run from `start`
// (the robot's feet): the fighter 14 ahead (his zone reaches back to 2
// ahead, so he charges first), the gunman 24 ahead (his zone from 6 ahead),
// the axe man 30 and the stick man 36 ahead (their zones 12 before them).
// The melee men's exit zones hang below them on kinematic bodies of their
// own.
#include "engine/math/Vector3.h"
#include "scenes/CityStreets.h"

namespace scenes {

struct KillCountStreet {
  Gangster gunman, fighter, axeMan, stickMan;
};

KillCountStreet PlaceKillCountStreet(eng::World& w, CityStreets& s, const eng::Vector3& start);

// The health-bar hit counter of a melee gangster (fighter, axe or stick man).
void AddMeleeHitCounter(const Gangster& g);

}  // namespace scenes
