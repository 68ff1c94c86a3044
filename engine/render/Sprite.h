#pragma once
// A sprite asset reference by name (or resource path). Empty = no sprite.
// width and height are its picture's size in pixels (0 when not known).
#include <string>

namespace eng {

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;

  bool empty() const { return name.empty(); }
  explicit operator bool() const { return !empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace eng
