/*
 * Connects collider components to the physics world and guards the values their shapes are built
 * from. Enabling adds the collider to its world's PhysicsWorld, and link_ then leads later changes
 * and the removal to that same world. Setters store an accepted value before notifying the world,
 * so it reads the new one; outside a world they just store it.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

const ClassInfo& Collider::StaticClass() {
  static const ClassInfo info("Collider", {}, &Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(BoxCollider, Collider)
ENG_NO_OPERATIONS(SphereCollider, Collider)
ENG_NO_OPERATIONS(CapsuleCollider, Collider)

void Collider::EngineEnabled() { gameObject().world().System<PhysicsWorld>().Add(*this); }

void Collider::EngineDisabled() {
  // A collider that is in no world has nothing to leave, so this does nothing.
  if (link_.world) link_.world->Remove(*this);
}

void Collider::ShapeChanged() {
  if (link_.world) link_.world->ShapeChanged(*this);
}

void Collider::setIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  if (PhysicsWorld* w = link_.world) {
    // The flag changes between Remove and Add, so Remove still sees the old kind and Add the new
    // one.
    w->Remove(*this);
    isTrigger_ = on;
    w->Add(*this);
  } else {
    isTrigger_ = on;
  }
}

void Collider::setFriction(float f) {
  // The finite test is needed as well, because NaN and positive infinity both pass a plain "below
  // zero" check. A refused value leaves the old friction in place.
  if (!std::isfinite(f) || f < 0.0f) {
    Log::Write("Collider on " + gameObject().name() + ": refused friction " + std::to_string(f));
    return;
  }
  friction_ = f;
  if (link_.world) link_.world->FrictionChanged(*this);
}

int Collider::layer() const { return gameObject().layer(); }

// The snapshot wins while one is set; otherwise the object is read live.
const std::string& Collider::tag() const { return link_.snapshot ? link_.snapshot->tag : gameObject().tag(); }
const std::string& Collider::name() const { return link_.snapshot ? link_.snapshot->name : gameObject().name(); }
bool Collider::activeInHierarchy() const {
  return link_.snapshot ? link_.snapshot->activeInHierarchy : gameObject().activeInHierarchy();
}

Bounds Collider::bounds() const { return ColliderGeometry::Of(*this).bounds(); }

// The search starts at the collider's own object and climbs. A body that is disabled or inactive
// is passed over, so the collider can belong to one further up.
Rigidbody* Collider::attachedRigidbody() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().GetComponent<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

namespace {
// False (and a log line) when a shape value is not finite.
bool finiteOrLog(const Component& c, const char* what, const Vector3& v) {
  if (v.isFinite()) return true;
  Log::Write(c.classInfo().name() + " on " + c.gameObject().name() + ": refused a non-finite " + what);
  return false;
}
// The number is checked as a vector's x; the zeros beside it are finite and cannot cause a
// refusal.
bool finiteOrLog(const Component& c, const char* what, float f) { return finiteOrLog(c, what, Vector3(f, 0, 0)); }
}  // namespace

void BoxCollider::setCenter(const Vector3& c) {
  if (!finiteOrLog(*this, "centre", c)) return;
  center_ = c;
  ShapeChanged();
}
// Negative sizes are accepted here, since ColliderGeometry takes their absolute value.
void BoxCollider::setSize(const Vector3& s) {
  if (!finiteOrLog(*this, "size", s)) return;
  size_ = s;
  ShapeChanged();
}
void SphereCollider::setCenter(const Vector3& c) {
  if (!finiteOrLog(*this, "centre", c)) return;
  center_ = c;
  ShapeChanged();
}
void SphereCollider::setRadius(float r) {
  if (!finiteOrLog(*this, "radius", r)) return;
  radius_ = r;
  ShapeChanged();
}
void CapsuleCollider::setCenter(const Vector3& c) {
  if (!finiteOrLog(*this, "centre", c)) return;
  center_ = c;
  ShapeChanged();
}
void CapsuleCollider::setHeight(float h) {
  if (!finiteOrLog(*this, "height", h)) return;
  height_ = h;
  ShapeChanged();
}
void CapsuleCollider::setRadius(float r) {
  if (!finiteOrLog(*this, "radius", r)) return;
  radius_ = r;
  ShapeChanged();
}
void CapsuleCollider::setDirection(int axis) {
  // ColliderGeometry uses the direction as an index into vectors, so it must stay within 0 to 2.
  if (axis < 0 || axis > 2) {
    Log::Write("CapsuleCollider: direction must be 0, 1 or 2, not " + std::to_string(axis));
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

}  // namespace eng
