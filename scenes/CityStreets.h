#pragma once
// What every robot-mission level of the city build holds beyond its scaffold
// and robot: the streets' navigation mesh (the level's "Ground" is walkable),
// the checkpoint gates on the main camera with their reset zone, the guidance
// arrow on the player's car towards "checkpoint1".."checkpoint4", and the
// minimap "MiniMap" on the canvas with icons for the robot and the enemies;
// and the helpers the level files (scenes/Level1.cpp ..) place their
// gangsters and zones with.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "scenes/Gangsters.h"

namespace eng {
class World;
class GameObject;
class Image;
}  // namespace eng

namespace scenes {

struct CityStreets {
  std::vector<Gangster> gangsters;
  eng::GameObject* minimap = nullptr;
  eng::GameObject* arrow = nullptr;
  eng::GameObject* shot = nullptr;     // the gunmen's shot template
  eng::Image* enemyIcon = nullptr;     // the minimap's enemy icon template
};

CityStreets BuildCityStreets(eng::World& w);

// An axis-aligned box trigger "name" of `size` centred at `at`.
eng::GameObject& BuildTriggerBox(eng::World& w, const std::string& name, const eng::Vector3& at,
                                 const eng::Vector3& size);

// A gangster with the streets' minimap icon, facing the player; gunmen share
// one shot template. Kept in `s.gangsters`. `name` overrides the kind's.
Gangster PlaceGangster(eng::World& w, CityStreets& s, GangsterKind kind, int number, const eng::Vector3& at, float yaw,
                       eng::GameObject* path = nullptr, const std::string& name = {});

// A gunman's hit counter on his health bar; his death stops his gun.
void AddGunmanHitCounter(const Gangster& g);

// Gunman n's entry zone "Gangster<n>_firehit" (`reach` wide) and the wider
// exit zone "ExitPlayer_firegangster<n>" around `at`, and his hit counter on
// his health bar.
void PlaceGunmanZones(eng::World& w, const Gangster& g, const eng::Vector3& at, int n = 1, float reach = 24.0f);

// Whether the side-street melee men count towards the level's kill target.
enum class SideStreetKills { GunmanOnly, All };

// Gangsters of each kind beside the streets, off the robot's run: a
// patrolling gunman with his zones and hit counter, a fighter, a patrolling
// axe man and a stick man; their guns are off. With SideStreetKills::All the
// fighter, axe man and stick man take the names the hit counter's death rows
// read ("Gangster1_Fighter", "Gangster1_Axeman", "Gangster1_AxemanG4") and
// each carries his hit counter, so each of the four falls to his third hit
// and counts.
void PlaceSideStreetGangsters(eng::World& w, CityStreets& s, SideStreetKills kills = SideStreetKills::GunmanOnly);

}  // namespace scenes
