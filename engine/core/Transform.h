#pragma once
// Position, rotation and scale of an object, local to its parent.
// World values are composed from the parent chain on request.
// A position, rotation or scale that is not finite (NaN or infinite) is
// refused with a log line and the pose stays as it was, so nothing that
// follows the transform (a rigid body, an agent) ever holds one.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/BlockAllocator.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class GameObject;

enum class Space { World, Self };

class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform() override;

  GameObject& gameObject() const { return *owner_; }

  Vector3 position() const;
  void setPosition(const Vector3& p);
  Quaternion rotation() const;
  void setRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e)); }

  const Vector3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quaternion& q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quaternion::Euler(e)); }
  const Vector3& localScale() const { return localScale_; }
  void setLocalScale(const Vector3& s);
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& euler, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform& target) { LookAt(target.position()); }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return rotation().Inverse() * d; }

  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world pose; otherwise the local values stay.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws MissingReference when the index is out of range.
  Transform& GetChild(int index) const;
  // Direct child by name (or a "a/b" path); null when none.
  Transform* Find(std::string_view name) const;
  // In order; the lists' storage is pooled.
  using ChildList = std::vector<Transform*, BlockAllocator<Transform*>>;
  const ChildList& children() const { return children_; }
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;

  // Bumped on every change of this transform or an ancestor's pose.
  uint64_t version() const {
    uint64_t v = version_;
    for (const Transform* p = parent_; p; p = p->parent_) v = v < p->version_ ? p->version_ : v;
    return v;
  }
  // The newest version handed to any transform: unchanged while nothing moves.
  static uint64_t latestVersion();

 private:
  friend class World;
  void touched();
  GameObject* owner_;
  Transform* parent_ = nullptr;
  ChildList children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  uint64_t version_ = 0;
};

}  // namespace eng
