/*
 * Registers a component that holds a camera offset and has no operations.
 */
#include "shell/standins/ThirdPersonOrbitCam.h"

namespace standin {
ENG_NO_OPERATIONS(ThirdPersonOrbitCam, eng::Component)
}  // namespace standin
