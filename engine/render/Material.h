#pragma once
// The renderer material settings game code touches: a name and a colour.
#include <string>

#include "engine/math/Color.h"

namespace eng {

struct Material {
  std::string name;
  Color color = Color::white();
};

}  // namespace eng
