/*
 * Class info for SpriteRenderer, a Renderer that offers no named operations.
 */
#include "engine/render/SpriteRenderer.h"

namespace eng {
ENG_NO_OPERATIONS(SpriteRenderer, Renderer)
}  // namespace eng
