#pragma once
// Position, rotation and scale of an object, local to its parent.
// World values are composed from the parent chain on request.
// A position, rotation or scale that is not finite (NaN or infinite) is
// refused with a log line and the pose stays as it was, so nothing that
// follows the transform (a rigid body, an agent) ever holds one.
//
// Watching: a system that keeps copies of some poses (physics, one per
// world) puts a watch on each transform it copies. A move of a watched
// transform, or of an ancestor of one, reports the moved transform once
// into the list TakeMoves() hands over; other moves cost nothing more than
// the version bump. Counts follow reparenting; a freed transform leaves the
// list.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/BlockAllocator.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class GameObject;
class World;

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
  // The same by a turn already made (a rotation used over and over).
  void Rotate(const Quaternion& turn, Space space = Space::Self);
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

  // One more (or one fewer) watch on this transform; key is the watcher's own
  // index for it (-1: none), kept while the transform has a watch of its own.
  void Watch(int key);
  void Unwatch();
  int watchKey() const { return watchKey_; }
  int ownWatches() const { return ownWatches_; }
  // Watches on this transform and all below it.
  uint32_t watchesBelow() const { return watchesBelow_; }
  // Hands over in out the world's transforms with watches below them that
  // moved since the last take, each once, in the order of their first move
  // since then, and drops them from the list (other worlds' moves stay).
  static void TakeMoves(const World& world, std::vector<Transform*>& out);

 private:
  friend class World;
  // World position, rotation and scale in one walk up the parents, each as
  // position(), rotation() and lossyScale() compose it. A child keeps its
  // last one while its version() and the parent links stay as they were.
  struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  Pose worldPose() const;
  // Some transform's parent link changed: every kept world pose is stale.
  static void relinked() { ++linkEpoch_; }
  static uint64_t linkEpoch_;
  // Setting a value bit for bit equal to the one held changes nothing: no
  // new version, no move reported (a body or agent set down where it stands
  // is not synced again).
  template <class T>
  void assign(T& field, const T& value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    touched();
  }
  void touched() {
    version_ = ++poseVersion_;
    reportIfWatched();
  }
  // Moved without a pose change of its own (its parent let go of it).
  void reportIfWatched() {
    if (watchesBelow_ != 0 && !moveReported_) reportMove();
  }
  void reportMove();
  // Adds n to the watch counts of this transform and its ancestors.
  void addWatchesUp(int64_t n);
  static uint64_t poseVersion_;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  ChildList children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  uint64_t version_ = 0;
  uint32_t watchesBelow_ = 0;
  int ownWatches_ = 0;
  int watchKey_ = -1;
  bool moveReported_ = false;
  mutable Pose worldPose_;
  mutable uint64_t worldPoseVersion_ = UINT64_MAX;
  mutable uint64_t worldPoseEpoch_ = 0;
};

}  // namespace eng
