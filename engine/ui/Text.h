#pragma once
// UI text stand-in: the string and its look.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

class Text : public Component {
  ENG_COMPONENT(Text)

 public:
  std::string text;
  Color color = Color::black();
  int fontSize = 14;
};

}  // namespace eng
