#pragma once
// What the parachute and swap volumes share: the object two levels above a
// collider (null when there is none), and the main camera's vehicle camera
// and dialog hub.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/VehicleCamera.h"

class GameDialogs_qx08;

eng::GameObject* Grandparent(const eng::Collider& c);
eng::VehicleCamera& MainVehicleCamera();
GameDialogs_qx08& MainDialogs();
// Fixed mode on `target`, or smooth follow (no fixed target) when it is null.
void AimVehicleCamera(eng::Transform* fixedTarget);
