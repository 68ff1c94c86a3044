#pragma once
// The bomb missions' things, built into a robot-mission level (it already
// holds "Main Camera", "Canvas", "Robotpanel", "RobotCam", "RateusDia" and
// the robot "char_shadow" with its model "robot").
//
// BuildBombRobotParts: on "char_shadow" lookatplayer (off; the first site
// placed is what the planting robot faces) and SetPlayerposition (off), and
// on "robot" the alarm's missionfailed (off; it cuts to "BombEndCam"). The
// site and the laser field call it; calling it again adds nothing.
//
// PlaceBombSite: "BombSite" (tag "Bomb") at `at`: its capsule trigger
// (radius 1.5) and BombBlast, with the hidden button "BombBtn" on the canvas,
// the planted "Bomb", the blast "Bombfusion" and the blast's death volume
// "Bombcollider" (BomHit, radius 1.2), the soldiers' and towers' colliders
// "Armyman1Collider", "Armyman2Collider", "Tower1Collider", "Tower2Collider"
// 6 units to the right, the bridge "Bridge" (animator off) with its soldier
// "BridgeArmyMan", and the end camera point "BombEndCam" above and behind.
//
// PlaceArmyCar: the army car "CarEmty" (kinematic body, box, animator off,
// HitArmycar) driving its path "ArmyCarPath" at 3 units/s from `at` down
// to `at` - 16 z and back up to `at` + 28 z, through the gate "ArmyGate"
// (GateEnter) at `gate` where the stopper "GateStop" (carstop) halts it for
// good. Seated on it the hidden figure "ArmySeated" and bomb "ArmyCarBomb";
// the hidden button "Bomb2Btn" blows it up through the BombBlast of a site
// "ArmyBombSite" (tag "Bomb") 20 units to the right; hints "ArmyHint1"
// (shown) and "ArmyHint2"; the car's camera point "ArmyCarCam". The robot's
// PlayerPosition_qx08 pins it to this car.
#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng
class BombBlast;

namespace scenes {

void BuildBombRobotParts(eng::World& w);
BombBlast* PlaceBombSite(eng::World& w, const eng::Vector3& at, const char* name = "BombSite");
eng::GameObject* PlaceArmyCar(eng::World& w, const eng::Vector3& at, const eng::Vector3& gate);

}  // namespace scenes
