/*
 * Registers the settings component without operations; it only holds data.
 */
#include "engine/vehicle/VehicleViewConfig.h"

namespace eng {

ENG_NO_OPERATIONS(VehicleViewConfig, Component)

}  // namespace eng
