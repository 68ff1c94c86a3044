#pragma once
// Builders of the mission scenes' gangsters and their world parts.
//
// A gangster's body "<name>" (tag by kind) stands at `at` with an animator, a
// rigid body (rotation frozen), its capsule, a navigation agent, the path
// follower (on when a path is given), the goal follower on the player (off),
// lookatplayer on the player and lookatenemy (both off). Below it: the gun
// "shotspawn" (tag "Gangster<n>_shot", kMuzzleHeight up, 1 ahead),
// "MinimapIcon" with MakeMapobject (when an icon image is given) and
// "HealthBar" (a full image). Kinds:
// - Gunman "Gangster<n>_fire" (tag "Gangster<n>_Fire"): the gun's Mover
//   (off) fires `shot`, with its muzzle flash "flash".
// - Fighter "Gangster<n>_Fight" (same tag): Gangster_fight with the punch
//   "Punch<n>" (off); his follow zone "Gangster<n>_fightagain" (off).
// - AxeMan "AxeMan<n>" and StickMan "StickMan<n>" (tag "Axeman"): FightEnemy
//   and AgainFight (off until the first punch) with the weapon "Axe<n>" or
//   "Stick<n>" (off); the follow zone "Walk active_gangster<n>_axeman" (off)
//   and, below the body, the range zone "Range_axeman<n>" (off) with its exit
//   zone "Exit_axeman<n>" (off).
// Each weapon has a capsule (off) and a kinematic body of its own; each zone
// is a box trigger (Axeman_Walk or Axeman_run) on the gangster.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
class Transform;
class Image;
class Animator;
class NavAgent;
}  // namespace eng
class CharterScript;
class thegoal_qx08;
class lookatplayer;
class lookatenemy;
class Mover;
class MakeMapobject;

namespace scenes {

// How far above a gangster's feet his gun's muzzle sits.
inline constexpr float kMuzzleHeight = 0.5f;

enum class GangsterKind { Gunman, Fighter, AxeMan, StickMan };

struct GangsterSetup {
  GangsterKind kind = GangsterKind::Gunman;
  int number = 1;  // 1..4
  eng::Vector3 at;
  float yaw = 0.0f;
  eng::Transform* player = nullptr;
  eng::GameObject* path = nullptr;     // waypoint parent for the patrol
  eng::Image* icon = nullptr;          // minimap icon image
  eng::GameObject* shot = nullptr;     // a gunman's shot template
  std::string name;                    // overrides the kind's name
};

struct Gangster {
  eng::GameObject* body = nullptr;
  eng::GameObject* gun = nullptr;
  eng::GameObject* flash = nullptr;
  eng::GameObject* weapon = nullptr;     // punch, axe or stick
  eng::GameObject* followZone = nullptr;  // Axeman_Walk
  eng::GameObject* rangeZone = nullptr;   // Axeman_run
  eng::GameObject* exitZone = nullptr;
  eng::GameObject* iconHolder = nullptr;
  eng::GameObject* healthBar = nullptr;
  eng::Animator* anim = nullptr;
  eng::NavAgent* agent = nullptr;
  CharterScript* patrol = nullptr;
  thegoal_qx08* follow = nullptr;
  lookatplayer* look = nullptr;
  lookatenemy* lookEnemy = nullptr;
  Mover* gunMover = nullptr;
  MakeMapobject* mapIcon = nullptr;
};

Gangster BuildGangster(eng::World& w, const GangsterSetup& setup);

// The enemy shot template "EnemyShot" (tag "bolt"), under an inactive holder:
// a small body without gravity that flies forward and goes after 6 s.
eng::GameObject& BuildEnemyShot(eng::World& w);

// A waypoint path "<name>" whose children "<name>_<i>" stand at `points`.
eng::GameObject& BuildWaypointPath(eng::World& w, const std::string& name, const std::vector<eng::Vector3>& points);

}  // namespace scenes
