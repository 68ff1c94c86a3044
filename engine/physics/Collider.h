#pragma once
// Collision shapes on objects. A collider joins the physics world while it is
// enabled on an active object and leaves it when disabled, deactivated or
// destroyed (its contact pairs are dropped then, with no exit callbacks).
//
// A collider belongs to the nearest Rigidbody on its object or an ancestor
// (the body's compound); without one it is a static collider that follows its
// transform. Sizes are scaled by the object's lossy scale: boxes per axis,
// spheres by the largest axis, capsules by the axis along `direction` for the
// height and the largest other axis for the radius.
//
// The layer is the object's layer (GameObject::layer()).
//
// Friction (default 0.5, Bullet's) is the surface's grip: a contact's
// friction is the product of its two sides', so 0 on either side slides
// freely. The colliders of one body share one Bullet object: the body takes
// the lowest friction of its solid colliders. It takes effect from the next
// step; a non-finite or negative value is refused with a log line.
//
// tag(), name(), CompareTag() and activeInHierarchy() are the object's; while
// a step's contact and trigger events are dispatched they read the object as
// it stood when those events were collected (see ContactTracker.h), so a
// handler sees the other side as the step found it. gameObject() is live.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsLink.h"

namespace eng {

class Rigidbody;

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& classInfo() const override { return StaticClass(); }

  bool isTrigger() const { return isTrigger_; }
  // Switching at run time re-enters the world: pairs restart with enter.
  void setIsTrigger(bool on);
  int layer() const;
  static constexpr float kDefaultFriction = 0.5f;
  float friction() const { return friction_; }
  void setFriction(float f);
  // World-space box around the shape (computed from the transform even when
  // the collider is not in the world).
  Bounds bounds() const;
  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // Stable id used to order contact pairs; 0 until first registration.
  uint64_t id() const { return link_.id; }
  // In the physics world now.
  bool registered() const { return link_.linked(); }

  const std::string& tag() const;
  const std::string& name() const;
  bool CompareTag(std::string_view t) const { return tag() == t; }
  bool activeInHierarchy() const;

  virtual ColliderShape shape() const = 0;
  virtual Vector3 center() const = 0;

 protected:
  Collider() = default;
  void EngineEnabled() override;
  void EngineDisabled() override;
  // Setters of subclasses call this so the world rebuilds the shape.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend struct PhysicsObjects;
  friend class ContactTracker;
  bool isTrigger_ = false;
  float friction_ = kDefaultFriction;
  PhysicsLink link_;
};

class BoxCollider : public Collider {
  ENG_COMPONENT(BoxCollider)
 public:
  ColliderShape shape() const override { return ColliderShape::Box; }
  Vector3 center() const override { return center_; }
  void setCenter(const Vector3& c);
  const Vector3& size() const { return size_; }
  void setSize(const Vector3& s);

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
  ENG_COMPONENT(SphereCollider)
 public:
  ColliderShape shape() const override { return ColliderShape::Sphere; }
  Vector3 center() const override { return center_; }
  void setCenter(const Vector3& c);
  float radius() const { return radius_; }
  void setRadius(float r);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

// Height is the full length tip to tip (at least twice the radius); direction
// 0, 1, 2 is the local X, Y, Z axis.
class CapsuleCollider : public Collider {
  ENG_COMPONENT(CapsuleCollider)
 public:
  ColliderShape shape() const override { return ColliderShape::Capsule; }
  Vector3 center() const override { return center_; }
  void setCenter(const Vector3& c);
  float height() const { return height_; }
  void setHeight(float h);
  float radius() const { return radius_; }
  void setRadius(float r);
  int direction() const { return direction_; }
  // Values outside 0..2 are refused with a log line.
  void setDirection(int axis);

 private:
  Vector3 center_;
  float height_ = 2.0f;
  float radius_ = 0.5f;
  int direction_ = 1;
};

}  // namespace eng
