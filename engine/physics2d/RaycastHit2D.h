#pragma once
// One 2D ray hit; the pointers may refer to an object destroyed later in the frame.
#include "engine/math/Vector2.h"

namespace eng {

class Collider2D;
class GameObject;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  GameObject* gameObject = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
  float fraction = 0.0f;  // of the cast length (distance / maxDistance when limited)

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace eng
