/*
 * Switches an existing vehicle camera to a fixed view; mode and target are set before enabling, so
 * a disabled camera wakes with both in place.
 */
#include "shell/CameraCut.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/vehicle/VehicleCamera.h"

namespace shell {

void CutCameraTo(eng::GameObject& mainCam, eng::Transform& at) {
  auto& camera = eng::Require(mainCam.GetComponent<eng::VehicleCamera>(), "the main camera has no vehicle camera");
  camera.SetMode(eng::VehicleCamera::kFixed);
  camera.fixedTarget = &at;
  camera.setEnabled(true);
}

}  // namespace shell
