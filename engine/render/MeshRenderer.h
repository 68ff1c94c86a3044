#pragma once
// Mesh drawer stand-in: the enabled flag and the material it would draw with.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace eng {

class MeshRenderer : public Component {
  ENG_COMPONENT(MeshRenderer)

 public:
  Material material;
};

}  // namespace eng
