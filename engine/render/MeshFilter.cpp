/*
 * Class info for MeshFilter, a Component that offers no named operations.
 */
#include "engine/render/MeshFilter.h"

namespace eng {
ENG_NO_OPERATIONS(MeshFilter, Component)
}  // namespace eng
