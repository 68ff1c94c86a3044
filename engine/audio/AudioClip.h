#pragma once
// A named sound. An empty name means "no clip".
#include <string>

namespace eng {

struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds; 0 = unknown

  bool empty() const { return name.empty(); }
  explicit operator bool() const { return !empty(); }
};

}  // namespace eng
