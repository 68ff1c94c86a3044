#include "engine/render/Light.h"

namespace eng {
ENG_NO_OPERATIONS(Light, Component)
}  // namespace eng
