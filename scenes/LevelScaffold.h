#pragma once
// Builds the parts every level scene shares: the main camera with the dialog
// hub, its panels and buttons, an audio source, and the vehicle manager.
#include <string>

namespace eng {
class World;
class GameObject;
class Component;
}  // namespace eng
class GameDialogs_qx08;

namespace scenes {

struct LevelParts {
  eng::GameObject* camera = nullptr;
  GameDialogs_qx08* hub = nullptr;
  eng::GameObject* vehicleManager = nullptr;
  eng::GameObject* car = nullptr;
};

// A UI button on a new object that calls `operation` of `target` when pressed.
eng::GameObject& AddButton(eng::World& w, const std::string& name, eng::GameObject* parent,
                           eng::Component* target, const std::string& operation);
// A control held down and let go: its pointer-event triggers call `down`
// (none when empty) and `up` of `target`.
eng::GameObject& AddHoldButton(eng::World& w, const std::string& name, eng::GameObject* parent,
                               eng::Component* target, const std::string& down, const std::string& up);

// The vehicle manager (tagged "VManager") holds one box-shaped car per
// mission group in `ourvehicles` (0..3), resting on the static "Ground" (top
// at y = 0); the one at "SelectedPlayer" is "PlayerCar" (slot 0 when the
// value is outside 0..3). withVehicleManager = false leaves out the
// manager, the cars and the ground. The
// clock is there but switched off; the camera carries the vehicle camera
// controller, the countdown with its objects and, with withOrbitCamera, the
// robot's orbit camera (its player is for the level to set).
LevelParts BuildLevelScaffold(eng::World& w, bool withVehicleManager = true, bool withOrbitCamera = false);

// A robot-mission level: the scaffold with the clock running, the intro
// cameras and mission panels of Start_Run, the briefing typer, the level
// picture, the player's robot (scenes/PlayerRobot.h) and the "walkonly"
// model the intro switches off; RobotHealth on the robot's body with its bar
// "RobotHealthBar", its smokes, the end camera's "RotateCam" under the
// "CamRotater", and the hidden rate-us dialog "RateusDia" ("OKbtn",
// "RateUSbtn"), and the kill-count objective on the main camera.
// Buttons: "PlayGamee" (in "missionDia"), "playbtn", "btn_Paused" (the
// clock's pause), and the hub's panel buttons.
LevelParts BuildMissionLevel(eng::World& w);

}  // namespace scenes
