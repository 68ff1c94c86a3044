#pragma once
// Which mesh an object shows, by name.
#include <string>

#include "engine/core/Component.h"

namespace eng {

class MeshFilter : public Component {
  ENG_COMPONENT(MeshFilter)

 public:
  std::string mesh;
};

}  // namespace eng
