/*
 * Scene objects are looked up afresh on each call and nothing is kept, so a changed main camera is
 * picked up. Grandparent may return null, which callers must test, while the camera lookups go
 * through Require.
 */
#include "player/CarDrop.h"

#include "engine/core/MissingReference.h"
#include "shell/GameDialogs_qx08.h"

eng::GameObject* Grandparent(const eng::Collider& c) {
  eng::Transform* p = c.transform().parent();
  eng::Transform* g = p ? p->parent() : nullptr;
  return g ? &g->gameObject() : nullptr;
}

static eng::GameObject& MainCamera() {
  return eng::Require(eng::GameObject::FindWithTag("MainCamera"), "no object tagged MainCamera");
}

eng::VehicleCamera& MainVehicleCamera() {
  return eng::Require(MainCamera().GetComponent<eng::VehicleCamera>(), "the main camera has no vehicle camera");
}

GameDialogs_qx08& MainDialogs() {
  return eng::Require(MainCamera().GetComponent<GameDialogs_qx08>(), "the main camera has no dialog hub");
}

void AimVehicleCamera(eng::Transform* fixedTarget) {
  eng::VehicleCamera& cam = MainVehicleCamera();
  // Mode and target are set together, so fixed mode always has a target and follow mode never
  // keeps an old one.
  cam.SetMode(fixedTarget ? eng::VehicleCamera::kFixed : eng::VehicleCamera::kFollow);
  cam.fixedTarget = fixedTarget;
}
