#pragma once
// What a collision callback receives. A Collision (and its contact list) is
// valid only during the callback: the engine reuses the storage next step.
// Pointers may refer to an object destroyed earlier in the same dispatch
// (destroy is deferred to the end of the frame, so they stay usable).
//
// tag(), name(), CompareTag() and activeInHierarchy() read the other object
// (gameObject) as it stood when the step's events were collected, whatever
// handlers changed since; gameObject itself is live (see ContactTracker.h).
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// An object's tag, name and active state at one moment.
struct ObjectSnapshot {
  std::string tag;
  std::string name;
  bool activeInHierarchy = false;

  void Take(const GameObject& o);
};

struct ContactPoint {
  Vector3 point;
  // Points away from the other collider, towards this one.
  Vector3 normal;
  float separation = 0.0f;  // negative when penetrating
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // the other rigid body's object, else the other collider's
  Rigidbody* rigidbody = nullptr;    // the other collider's body, or null
  GameObject* otherBodyObject = nullptr;  // the other rigid body's object, or null
  std::vector<ContactPoint> contacts;
  // Other body's velocity minus this one's, taken before the step that made
  // the contact (static colliders count as still).
  Vector3 relativeVelocity;
  // gameObject as it stood when the step's events were collected.
  const ObjectSnapshot* snapshot = nullptr;

  Transform* transform() const;
  const std::string& tag() const;
  const std::string& name() const;
  bool CompareTag(std::string_view t) const { return tag() == t; }
  bool activeInHierarchy() const;
};

}  // namespace eng
