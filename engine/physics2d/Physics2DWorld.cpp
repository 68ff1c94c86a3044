/*
 * Mirrors colliders as static Box2D bodies, one per record, and casts rays against them. Add and
 * Remove manage the records, while ShapeChanged only flags one. The sync before each cast and on
 * each physics step copies changed transforms over and rebuilds flagged fixtures. Box2D's own step
 * is not run here, as nothing moves by simulation.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"

namespace eng {
namespace {
// Marks a record that has not been synced yet, so that its first sync does not take the transform
// as unchanged.
constexpr uint64_t kNever = ~uint64_t{0};

// Planar pose of a transform: x, y and the turn of its right axis about z.
struct Pose2D {
  b2Vec2 position;
  float angle;
  Vector2 scale;
};

Pose2D poseOf(const Transform& t) {
  const Vector3 p = t.position();
  const Vector3 right = t.rotation() * Vector3::right();
  const Vector3 s = t.lossyScale();
  // A right axis turned to (0, 1) gives an angle of pi/2. Scale signs are dropped, so a mirrored
  // object keeps an unmirrored shape and offset.
  return {b2Vec2(p.x, p.y), std::atan2(right.y, right.x), Vector2(std::fabs(s.x), std::fabs(s.y))};
}

bool finite(const Pose2D& p) {
  return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.angle) &&
         std::isfinite(p.scale.x) && std::isfinite(p.scale.y);
}
}  // namespace

struct Physics2DWorld::Impl {
  struct Rec {
    Collider2D* collider = nullptr;  // null: free slot
    b2Body* body = nullptr;
    uint64_t version = kNever;
    bool reshape = true;
    Vector2 scale;
    float reach = 0.0f;  // distance from the body origin to the farthest shape point
  };

  struct Closest : b2RayCastCallback {
    int mask = 0;
    bool sensors = false;
    RaycastHit2D hit;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
      // Returning -1 makes Box2D ignore this fixture and carry on with the ray unclipped.
      if (f->IsSensor() && !sensors) return -1.0f;
      // The & 31 keeps the shift within the mask's 32 bits. With mask ~(1 << 2), a collider on
      // layer 2 finds a 0 bit and is skipped.
      if (!((static_cast<uint32_t>(mask) >> (c->layer() & 31)) & 1u)) return -1.0f;
      hit.collider = c;
      hit.gameObject = &c->gameObject();
      hit.point = Vector2(point.x, point.y);
      hit.normal = Vector2(normal.x, normal.y);
      hit.fraction = fraction;
      // Box2D reports fixtures in no set order. Clipping the ray here means a later report can
      // only be nearer, so the last one stored is the closest.
      return fraction;  // only closer hits from now on
    }
  };

  b2World box2d{b2Vec2(0.0f, 0.0f)};
  std::vector<Rec> recs;
  std::vector<int> free;
  int count = 0;

  void buildFixture(Rec& r, const Pose2D& pose) {
    while (b2Fixture* f = r.body->GetFixtureList()) r.body->DestroyFixture(f);
    const Collider2D& c = *r.collider;
    // Box2D bodies have no scale, so it is baked into the offset and the shape.
    const b2Vec2 offset(c.offset().x * pose.scale.x, c.offset().y * pose.scale.y);
    b2FixtureDef def;
    def.isSensor = c.isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(r.collider);
    b2PolygonShape box;
    b2CircleShape circle;
    if (auto* b = dynamic_cast<const BoxCollider2D*>(&c)) {
      // Size 2 at scale 3 gives a half width of 3. The lower limit keeps a zero size from making a
      // degenerate polygon.
      const float hx = std::max(std::fabs(b->size().x) * pose.scale.x * 0.5f, b2_linearSlop);
      const float hy = std::max(std::fabs(b->size().y) * pose.scale.y * 0.5f, b2_linearSlop);
      box.SetAsBox(hx, hy, offset, 0.0f);
      def.shape = &box;
      // An upper bound, enough for sizing rays: offset (1, 0) with half extents 3 and 4 gives 1 +
      // 5 = 6, though the farthest corner is about 5.66 away.
      r.reach = offset.Length() + std::hypot(hx, hy);
    } else {
      const auto& k = static_cast<const CircleCollider2D&>(c);
      circle.m_p = offset;
      // A circle stays round under uneven scale by taking the larger factor: radius 0.5 at scale
      // (2, 3) becomes 1.5.
      circle.m_radius = std::max(std::fabs(k.radius()) * std::max(pose.scale.x, pose.scale.y), b2_linearSlop);
      def.shape = &circle;
      r.reach = offset.Length() + circle.m_radius;
    }
    r.body->CreateFixture(&def);
    r.scale = pose.scale;
    r.reshape = false;
  }

  void sync(Rec& r) {
    const Transform& t = r.collider->transform();
    if (t.version() == r.version && !r.reshape) return;
    r.version = t.version();
    const Pose2D pose = poseOf(t);
    // reshape stays set on this path, so a pending rebuild is tried again at each sync until the
    // pose is finite.
    if (!finite(pose)) return;  // keep the last good pose
    if (r.reshape || pose.scale.x != r.scale.x || pose.scale.y != r.scale.y) buildFixture(r, pose);
    r.body->SetTransform(pose.position, pose.angle);
  }

  void syncAll() {
    for (Rec& r : recs)
      if (r.collider) sync(r);
  }
};

Physics2DWorld::Physics2DWorld(World&) : impl_(std::make_unique<Impl>()) {}

Physics2DWorld::~Physics2DWorld() {
  for (auto& r : impl_->recs)
    if (r.collider) r.collider->link_ = {};
}

void Physics2DWorld::PhysicsStep(float) { impl_->syncAll(); }

int Physics2DWorld::colliderCount() const { return impl_->count; }

RaycastHit2D Physics2DWorld::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                                     bool includeTriggers) {
  Impl& m = *impl_;
  const Vector2 dir = direction.normalized();
  // Written as !(distance > 0) so that NaN is refused too.
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || dir.sqrMagnitude() == 0.0f || !(distance > 0.0f) ||
      m.count == 0)
    return {};
  // Transforms may have moved since the last step; syncing here lets the cast see their current
  // poses.
  m.syncAll();
  // An unlimited ray stops just past the farthest collider.
  float reach = 0.0f;
  for (const auto& r : m.recs)
    if (r.collider) {
      const b2Vec2 p = r.body->GetPosition();
      reach = std::max(reach, std::hypot(p.x - origin.x, p.y - origin.y) + r.reach);
    }
  // If the farthest collider reaches 12 units from the origin, an infinite distance becomes 13,
  // which keeps the end point finite.
  const float length = std::min(distance, reach + 1.0f);
  Impl::Closest cb;
  cb.mask = layerMask;
  cb.sensors = includeTriggers;
  const b2Vec2 from(origin.x, origin.y);
  const b2Vec2 to(origin.x + dir.x * length, origin.y + dir.y * length);
  m.box2d.RayCast(&cb, from, to);
  if (!cb.hit.collider) return {};
  cb.hit.distance = cb.hit.fraction * length;
  // Box2D's fraction is of the shortened ray. A hit at 0.5 of 13 units lies at 6.5, which is 0.065
  // of a requested 100. For an infinite distance the fraction stays relative to the shortened ray.
  if (std::isfinite(distance)) cb.hit.fraction = cb.hit.distance / distance;
  return cb.hit;
}

void Physics2DWorld::Add(Collider2D& c) {
  if (c.link_.world) return;
  Impl& m = *impl_;
  int slot;
  if (m.free.empty()) {
    slot = static_cast<int>(m.recs.size());
    m.recs.emplace_back();
  } else {
    slot = m.free.back();
    m.free.pop_back();
  }
  // Taken only after emplace_back, which may move the records. Colliders hold an index rather than
  // a pointer for the same reason.
  Impl::Rec& r = m.recs[static_cast<size_t>(slot)];
  r = {};
  r.collider = &c;
  b2BodyDef def;
  def.type = b2_staticBody;
  r.body = m.box2d.CreateBody(&def);
  c.link_.world = this;
  c.link_.index = slot;
  ++m.count;
  m.sync(r);
}

void Physics2DWorld::Remove(Collider2D& c) {
  if (c.link_.world != this) return;
  Impl& m = *impl_;
  Impl::Rec& r = m.recs[static_cast<size_t>(c.link_.index)];
  // This destroys the body's fixtures as well, and with them the collider pointer that a cast
  // would read.
  m.box2d.DestroyBody(r.body);
  r = {};
  m.free.push_back(c.link_.index);
  c.link_ = {};
  --m.count;
}

void Physics2DWorld::ShapeChanged(Collider2D& c) {
  // Only flagged, so several edits between syncs cost one rebuild.
  if (c.link_.world == this) impl_->recs[static_cast<size_t>(c.link_.index)].reshape = true;
}

}  // namespace eng
