#include "engine/physics/PhysicsWorld.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

struct PhysicsWorld::Impl {
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  uint32_t ignore[32] = {};
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::PhysicsStep(float) {}
Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::setGravity(const Vector3& g) { impl_->gravity = g; }
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (ignore) {
    impl_->ignore[a] |= 1u << b;
    impl_->ignore[b] |= 1u << a;
  } else {
    impl_->ignore[a] &= ~(1u << b);
    impl_->ignore[b] &= ~(1u << a);
  }
}
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (impl_->ignore[a] >> b) & 1u;
}
bool PhysicsWorld::Raycast(const Vector3&, const Vector3&, RaycastHit*, float, int, QueryTriggerInteraction) {
  return false;
}
int PhysicsWorld::RaycastAll(const Vector3&, const Vector3&, std::vector<RaycastHit>& out, float, int,
                             QueryTriggerInteraction) {
  out.clear();
  return 0;
}
int PhysicsWorld::colliderCount() const { return 0; }
int PhysicsWorld::bodyCount() const { return 0; }
int PhysicsWorld::pairCount() const { return 0; }
void PhysicsWorld::SimulateOnly(float) {}
void PhysicsWorld::Add(Collider&) {}
void PhysicsWorld::Remove(Collider&) {}
void PhysicsWorld::ShapeChanged(Collider&) {}
void PhysicsWorld::Add(Rigidbody&) {}
void PhysicsWorld::Remove(Rigidbody&) {}
void PhysicsWorld::SettingsChanged(Rigidbody&) {}
void PhysicsWorld::Teleport(Rigidbody&, const Vector3&, const Quaternion&) {}

}  // namespace eng
