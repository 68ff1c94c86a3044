#pragma once
// One ray hit. Valid until the next physics step; the pointers may refer to
// an object destroyed later in the frame.
#include "engine/math/Vector3.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the collider's object
  Rigidbody* rigidbody = nullptr;    // the collider's body, or null
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;

  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace eng
