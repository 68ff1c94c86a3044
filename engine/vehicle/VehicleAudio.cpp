/*
 * Class info for VehicleAudio, a Component that offers no named operations.
 */
#include "engine/vehicle/VehicleAudio.h"

namespace eng {

ENG_NO_OPERATIONS(VehicleAudio, Component)

}  // namespace eng
