/*
 * Class info for TrailRenderer, with Clear callable by name and Renderer as base.
 */
#include "engine/render/TrailRenderer.h"

namespace eng {
const ClassInfo& TrailRenderer::StaticClass() {
  static const ClassInfo info("TrailRenderer", {Op("Clear", &TrailRenderer::Clear)}, &Renderer::StaticClass());
  return info;
}
}  // namespace eng
