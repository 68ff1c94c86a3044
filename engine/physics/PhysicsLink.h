#pragma once
// Engine-side bookkeeping a collider or rigid body keeps while it is in the
// physics world. Copies start unlinked: an instantiated copy registers itself.
#include <cstdint>

class btRigidBody;

namespace eng {

class PhysicsWorld;
struct ObjectSnapshot;

struct PhysicsLink {
  PhysicsWorld* world = nullptr;
  btRigidBody* body = nullptr;  // rigid bodies only
  int index = -1;               // slot in the world's tables
  uint64_t id = 0;              // stable id, kept across re-registration
  const ObjectSnapshot* snapshot = nullptr;  // colliders, during contact dispatch

  PhysicsLink() = default;
  PhysicsLink(const PhysicsLink&) {}
  PhysicsLink& operator=(const PhysicsLink&) { return *this; }
  bool linked() const { return world != nullptr; }
};

}  // namespace eng
