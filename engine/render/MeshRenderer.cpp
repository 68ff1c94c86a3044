/*
 * Class info for MeshRenderer, a Renderer that offers no named operations.
 */
#include "engine/render/MeshRenderer.h"

namespace eng {
ENG_NO_OPERATIONS(MeshRenderer, Renderer)
}  // namespace eng
