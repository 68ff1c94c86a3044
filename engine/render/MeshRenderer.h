#pragma once
// Mesh drawer stand-in: the renderer state (enabled, materials) of a mesh.
#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
  ENG_COMPONENT(MeshRenderer)
};

}  // namespace eng
