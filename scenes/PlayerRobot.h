#pragma once
// The player's robot of the robot-mission levels, built into a level scene.
//
// "char_shadow" (tag "Player", layer kPlayerLayer) carries the rigid body
// (mass 1, drag 1, rotation frozen), its body capsule (it is also `Char`;
// friction 0, so the walk force of 0.35 or 0.5 moves the robot at that many
// units per second once the drag balances it),
// the locomotion animator (off until the intro's play button), an audio
// source, ThirdPersonPlayerControl, Shoot and, switched off for the car ride,
// CharshadowRotation and PlayerPosition_qx08, and, switched off for the walk
// to a car door, a navigation agent and thegoal_qx08. Below it:
// - "robot" (tag "char_shadow_child"): the robot model with its animator;
//   under it the limbs "RobotAttack1", "RobotAttack2" and "RobotKick", each
//   with a capsule (off) and a kinematic body of its own, tagged "RobotArms"
//   (all three smash cars); each arm also carries its upper arm, forearm and
//   fist ("UpperArm<n>", "Forearm<n>", "Fist<n>", n = 1, 2: boxes tagged
//   "RobotArms", live while the arm's capsule is, `LimbColliders`), which
//   reach 0.75 ahead of the robot's centre, the capsule 0.65;
// - "FightRobot" (tag "OnlyFireplayer"): the fighting model, animator off;
//   under it the fists "punch1", "punch2" (tags "player_punch1",
//   "player_punch2"; capsule off, kinematic body, audio source) and the gun
//   "Gun" (tag "Fireplayer"; playerfiremover and audio off) with "ShotSpawn";
// - "RobotCar": the car form (off), with a box collider for the ground;
// - "TransformParticles" (off).
// Every robot collider is on kPlayerLayer; the robot's shot "PlayerShot"
// (tag "bolt", under the inactive "PlayerTemplates") is on kPlayerShotLayer,
// and neither pair (robot-robot, robot-shot) meets.
//
// Panels: the level's robot panel gets "Btn_Forward", "Btn_Backward" and
// "firebutton" (pointer down / up), "Btn_Attack", "Btn_Kick",
// "Btn_Transform", "punchButton1", and the hidden "punchButton2" and
// "firebutton2"; "CarPanel" (hidden) gets "Btn_Robot".
//
// The main camera gets a camera and the orbit camera on the robot; the intro's
// play button also switches off the vehicle camera so the orbit camera shows
// (the level puts the orbit camera before the vehicle camera, so any later
// cut of the vehicle camera shows over it).
#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng
class ThirdPersonPlayerControl;
class ThirdPersonOrbitCam;
class Shoot;

namespace scenes {

inline constexpr int kPlayerLayer = 8;
inline constexpr int kPlayerShotLayer = 9;

struct PlayerRobot {
  eng::GameObject* player = nullptr;
  ThirdPersonPlayerControl* control = nullptr;
  Shoot* shoot = nullptr;
  ThirdPersonOrbitCam* orbit = nullptr;
  eng::GameObject* carPanel = nullptr;
  eng::GameObject* shot = nullptr;
};

// `camera` is the level's main camera (with the orbit camera on it),
// `robotPanel` the robot's control panel, `playButton` the intro's play
// button (may be null), all under `canvas`.
PlayerRobot BuildPlayerRobot(eng::World& w, eng::GameObject& camera, eng::GameObject& canvas,
                             eng::GameObject& robotPanel, eng::GameObject* playButton, const eng::Vector3& at);

}  // namespace scenes
