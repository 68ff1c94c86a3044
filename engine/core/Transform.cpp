/*
 * Keeps local poses in a parent tree and works out world poses on request, reusing a child's last
 * result until a version or a parent link changes. The setters refuse non-finite input, and those
 * that take world values convert them to the parent's space. They write through assign(), which
 * hands out a new version only when the bits differ. The same write puts a transform with watches
 * at or below it into one moved list shared by all worlds, from which TakeMoves() takes one
 * world's share. Watch counts are kept along the whole parent chain, so relinking has to carry
 * them over.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/core/World.h"

namespace eng {
namespace {
// Transforms with watches below them that moved since their world's last take.
std::vector<Transform*>& movedList() {
  static std::vector<Transform*> moved;
  return moved;
}

// An axis scaled to nothing has no inverse; 0 stands in, so a point on it maps to 0 instead of
// infinity.
float safeInverse(float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; }

bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Kept out of line so that the setters carry only the finite() test and not the string building.
[[gnu::cold, gnu::noinline]] void logRefused(const char* what, const GameObject& owner) {
  Log::Write("Transform: refused a non-finite " + std::string(what) + " on " + owner.name());
}

// True (and a log line) when a pose value is not finite.
template <class V>
inline bool refused(const V& v, const char* what, const GameObject& owner) {
  if (finite(v)) [[likely]]
    return false;
  logRefused(what, owner);
  return true;
}
}  // namespace

uint64_t Transform::poseVersion_ = 0;
uint64_t Transform::linkEpoch_ = 0;

// The flag is set exactly while the pointer is in the list, so an unreported transform goes
// without a search.
Transform::~Transform() {
  if (moveReported_) std::erase(movedList(), this);
}

uint64_t Transform::latestVersion() { return poseVersion_; }

void Transform::reportMove() {
  moveReported_ = true;
  movedList().push_back(this);
}

// Each transform with watches below it is in the moved list at most once, so
// the list keeps room for all of them and a move never allocates.
void Transform::addWatchesUp(int64_t n) {
  // Counts the transforms of all worlds whose watchesBelow_ is not zero, which bounds the length
  // of the moved list.
  static size_t watchedTransforms = 0;
  for (Transform* t = this; t; t = t->parent_) {
    const bool was = t->watchesBelow_ != 0;
    t->watchesBelow_ = static_cast<uint32_t>(t->watchesBelow_ + n);
    const bool is = t->watchesBelow_ != 0;
    if (is && !was) ++watchedTransforms;
    if (was && !is && watchedTransforms > 0) --watchedTransforms;
  }
  std::vector<Transform*>& moved = movedList();
  // At least doubles when it grows: with room for 4 and a fifth watched transform it reserves 8.
  if (moved.capacity() < watchedTransforms) moved.reserve(std::max(watchedTransforms, 2 * moved.capacity()));
}

// With several watches on one transform the latest key replaces the earlier one.
void Transform::Watch(int key) {
  ++ownWatches_;
  watchKey_ = key;
  addWatchesUp(1);
}

void Transform::Unwatch() {
  // An extra call stops here, before it could lower the ancestors' counts.
  if (ownWatches_ == 0) return;
  if (--ownWatches_ == 0) watchKey_ = -1;
  addWatchesUp(-1);
}

// Splits the shared list in one pass: this world's moves go to out with their flags cleared, so
// the next move reports again, while the others slide down in their old order.
void Transform::TakeMoves(const World& world, std::vector<Transform*>& out) {
  out.clear();
  std::vector<Transform*>& moved = movedList();
  if (out.capacity() < moved.capacity()) out.reserve(moved.capacity());
  size_t kept = 0;
  for (Transform* t : moved) {
    if (&t->owner_->world() == &world) {
      t->moveReported_ = false;
      out.push_back(t);
    } else {
      moved[kept++] = t;
    }
  }
  moved.resize(kept);
}

// Recurses to the root and keeps the result at each child passed on the way. The epoch is checked
// as well as the version because World links and unlinks transforms without handing out a version.
// With a parent at x 10 with scale 2 and no turn, a child at local x 1 stands at 12.
Transform::Pose Transform::worldPose() const {
  if (!parent_) return {localPosition_, localRotation_, localScale_};
  // Every pose change hands out a new highest version, so an equal version
  // means nothing on the way up moved.
  const uint64_t v = version();
  if (v == worldPoseVersion_ && worldPoseEpoch_ == linkEpoch_) return worldPose_;
  const Pose p = parent_->worldPose();
  worldPose_ = {p.position + p.rotation * Vector3::Scale(p.scale, localPosition_), p.rotation * localRotation_,
                Vector3::Scale(p.scale, localScale_)};
  worldPoseVersion_ = v;
  worldPoseEpoch_ = linkEpoch_;
  return worldPose_;
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  return worldPose().position;
}

// The parent's inverse turns the world point into a local one; on an axis where the parent's scale
// is zero the local value becomes 0.
void Transform::setPosition(const Vector3& p) {
  if (refused(p, "position", *owner_)) return;
  assign(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  return worldPose().rotation;
}

void Transform::setRotation(const Quaternion& q) {
  if (refused(q, "rotation", *owner_)) return;
  // Undoes the parent's turn on the left, so that parent rotation times local rotation gives q
  // again.
  assign(localRotation_, parent_ ? (parent_->rotation().Inverse() * q).normalized() : q.normalized());
}

void Transform::setLocalPosition(const Vector3& p) {
  if (refused(p, "position", *owner_)) return;
  assign(localPosition_, p);
}

void Transform::setLocalRotation(const Quaternion& q) {
  if (refused(q, "rotation", *owner_)) return;
  assign(localRotation_, q.normalized());
}

void Transform::setLocalScale(const Vector3& s) {
  if (refused(s, "scale", *owner_)) return;
  assign(localScale_, s);
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  return worldPose().scale;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  const Pose w = worldPose();
  return w.position + w.rotation * Vector3::Scale(w.scale, p);
}

// Undoes TransformPoint() in reverse order: offset, turn, then scale. With the origin at x 10,
// scale 2 and no turn, x 14 gives 2.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  const Pose w = worldPose();
  Vector3 local = w.rotation.Inverse() * (p - w.position);
  Vector3 s = w.scale;
  return {local.x * safeInverse(s.x), local.y * safeInverse(s.y), local.z * safeInverse(s.z)};
}

void Transform::Translate(const Vector3& delta, Space space) {
  // In Self space the step is turned but not scaled, so its length is in world units even under a
  // scaled parent.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) { Rotate(Quaternion::Euler(euler), space); }

void Transform::Rotate(const Quaternion& turn, Space space) {
  // A turn on the right acts about the object's own axes, one on the left about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * turn);
  else
    setRotation(turn * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 dir = target - position();
  // Closer than a millionth of a unit there is no usable direction, so the rotation stays.
  if (dir.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so parenting a transform to itself is refused too.
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world pose has to be read while the old link still stands.
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The old chain loses this subtree's watches before parent_ changes, and the new chain gains
    // them below.
    if (watchesBelow_ != 0) parent_->addWatchesUp(-static_cast<int64_t>(watchesBelow_));
  }
  parent_ = parent;
  relinked();
  if (parent_) {
    parent_->children_.push_back(this);
    if (watchesBelow_ != 0) parent_->addWatchesUp(watchesBelow_);
  }
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(pos) : pos;
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * rot).normalized() : rot;
    if (parent_) {
      Vector3 ps = parent_->lossyScale();
      // World scale 3 under a parent of scale 2 becomes local 1.5.
      localScale_ = {scale.x * safeInverse(ps.x), scale.y * safeInverse(ps.y), scale.z * safeInverse(ps.z)};
    } else {
      localScale_ = scale;
    }
  }
  // The fields above were written directly, so this one call gives the whole change a version. It
  // is needed even when the local values stayed, because the world pose may differ.
  touched();
  // Comes last because it can run component callbacks, which must find links and pose complete.
  owner_->world().OnParentChanged(*owner_);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw MissingReference("child index " + std::to_string(index) + " out of range on " + owner_->name());
  return *children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
  auto slash = name.find('/');
  std::string_view head = name.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_->name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // Siblings may share a name: when the rest of the path is not under this one, the search goes
    // on to the next. "a/b" is found under the second "a" if only that one has a "b".
    if (Transform* t = c->Find(name.substr(slash + 1))) return t;
  }
  return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

}  // namespace eng
