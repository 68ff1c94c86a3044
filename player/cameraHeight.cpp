/*
 * Overwrites two follow settings of the main camera each frame, so values set elsewhere, as by a
 * vehicle switch, do not last.
 */
#include "player/cameraHeight.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/vehicle/VehicleCamera.h"

ENG_NO_OPERATIONS(cameraHeight, eng::Component)

void cameraHeight::Update() {
  eng::GameObject& cam = eng::Require(eng::GameObject::FindWithTag("MainCamera"), "no main camera");
  eng::VehicleCamera& controller = eng::Require(cam.GetComponent<eng::VehicleCamera>(), "no vehicle camera");
  controller.followHeight = cameraHeightValue;
  controller.followDistance = camdistance;
}
