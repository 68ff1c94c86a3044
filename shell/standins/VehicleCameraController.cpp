/*
 * Puts its object on `fixedTargetPosition` in fixed mode, after the ordinary updates of the frame.
 */
#include "shell/standins/VehicleCameraController.h"

#include "engine/core/Transform.h"

namespace standin {

ENG_NO_OPERATIONS(VehicleCameraController, eng::Component)

void VehicleCameraController::LateUpdate() {
  if (mode == Fixed) transform().setPosition(fixedTargetPosition);
}

}  // namespace standin
