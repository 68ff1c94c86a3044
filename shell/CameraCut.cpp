#include "shell/CameraCut.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "shell/standins/VehicleCameraController.h"

namespace shell {

void CutCameraTo(eng::GameObject& mainCam, const eng::Vector3& at) {
  auto& controller = eng::Require(mainCam.GetComponent<standin::VehicleCameraController>(),
                                  "the main camera has no vehicle camera controller");
  controller.mode = standin::VehicleCameraController::Fixed;
  controller.fixedTargetPosition = at;
  controller.setEnabled(true);
}

}  // namespace shell
