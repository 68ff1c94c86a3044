#pragma once
// Stand-in for the vehicle package's camera controller on the main camera
// object, until engine/vehicle provides it: mode 0 fixed (the camera sits on
// `fixedTargetPosition`), 1 follow, 2 orbit. Only the switches the shell sets
// are kept; fixed mode moves the camera object, the others do nothing here.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace standin {

class VehicleCameraController : public eng::Component {
  ENG_COMPONENT(VehicleCameraController)
 public:
  enum Mode { Fixed = 0, SmoothFollow = 1, MouseOrbit = 2 };
  int mode = SmoothFollow;
  eng::Vector3 fixedTargetPosition;

  void LateUpdate() override;
};

}  // namespace standin
