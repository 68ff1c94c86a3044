#pragma once
// A sprite asset reference by name (or resource path). Empty = no sprite.
#include <string>

namespace eng {

struct Sprite {
  std::string name;

  bool empty() const { return name.empty(); }
  explicit operator bool() const { return !empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace eng
