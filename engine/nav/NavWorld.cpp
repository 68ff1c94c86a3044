#include "engine/nav/NavWorld.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/LonePolygons.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

constexpr int kMinCrowd = 64;
constexpr float kMaxAgentRadius = 2.0f;
constexpr float kArriveDistance = 0.05f;
// Crowds larger than this skip the check for agents sitting an update out.
constexpr int kMaxAgentsSittingOut = 128;
// Search boxes (half sizes) for finding the mesh under an agent or a goal.
constexpr float kNearTarget[3] = {2.0f, 4.0f, 2.0f};
constexpr float kFarTarget[3] = {10.0f, 20.0f, 10.0f};

const float* Raw(const Vector3& v) { return &v.x; }
Vector3 FromRaw(const float* p) { return {p[0], p[1], p[2]}; }

dtCrowdAgentParams ParamsOf(const NavAgent& a) {
  dtCrowdAgentParams p{};
  p.radius = a.radius;
  p.height = a.height;
  p.maxAcceleration = a.acceleration;
  p.maxSpeed = a.isStopped() ? 0.0f : a.speed;
  p.collisionQueryRange = a.radius * 12.0f;
  p.pathOptimizationRange = a.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  return p;
}

// True when Detour's avoidance sampling cannot change what the agent does this
// frame, so the crowd may skip it and take the desired velocity as it is:
// - no target and no desired velocity: steering leaves the desired velocity
//   at zero and every sample of the pattern is then zero;
// - held (max speed 0) and at rest with a target: steering gives a zero
//   desired velocity (separation is clamped to that zero speed), and the
//   near-zero velocity either way is set back to rest by the integration.
bool AvoidanceIdle(const dtCrowdAgent& ag, const dtCrowdAgentParams& p) {
  if (ag.targetState == DT_CROWDAGENT_TARGET_NONE)
    return ag.dvel[0] == 0.0f && ag.dvel[1] == 0.0f && ag.dvel[2] == 0.0f;
  return ag.targetState != DT_CROWDAGENT_TARGET_VELOCITY && p.maxSpeed == 0.0f && !(p.maxAcceleration < 0.0f) &&
         ag.vel[0] == 0.0f && ag.vel[1] == 0.0f && ag.vel[2] == 0.0f;
}

// Sets a crowd agent down afresh at p on polygon ref, as the crowd's addAgent
// does, in the slot it has; its collision boundary is left to the caller.
void Reseat(dtCrowdAgent& ag, dtPolyRef ref, const Vector3& p, const dtCrowdAgentParams& params) {
  ag.params = params;
  ag.corridor.reset(ref, Raw(p));
  ag.partial = false;
  ag.topologyOptTime = 0.0f;
  ag.targetReplanTime = 0.0f;
  ag.nneis = 0;
  for (float* v : {ag.dvel, ag.nvel, ag.vel}) v[0] = v[1] = v[2] = 0.0f;
  std::memcpy(ag.npos, Raw(p), sizeof ag.npos);
  ag.desiredSpeed = 0.0f;
  ag.state = DT_CROWDAGENT_STATE_WALKING;
  ag.targetState = DT_CROWDAGENT_TARGET_NONE;
}

// Turns toward the horizontal part of the velocity at the agent's angular speed.
void Face(NavAgent& a, const Vector3& velocity, float dt) {
  const Vector3 flat{velocity.x, 0.0f, velocity.z};
  if (!a.updateRotation || flat.sqrMagnitude() < 1e-4f) return;
  Transform& t = a.transform();
  t.setRotation(Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(flat), a.angularSpeed * dt));
}

NavBox BoxOf(const Collider& c, bool walkable) {
  NavBox box;
  box.walkable = walkable;
  const Transform& t = c.transform();
  if (const auto* b = dynamic_cast<const BoxCollider*>(&c)) {
    const Vector3 s = Vector3::Scale(b->size() * 0.5f, t.lossyScale());
    box.center = t.TransformPoint(b->center());
    box.halfExtents = {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
    box.rotation = t.rotation();
  } else {
    const Bounds bounds = c.bounds();
    box.center = bounds.center;
    box.halfExtents = bounds.extents;
  }
  return box;
}

// Detour's findNearestPoly, scoring the polygons the same way in the same
// order, but it stops at the first one scored 0 (the point stands on it
// within climb height): no later polygon can score lower.
struct NearestPoly final : dtPolyQuery {
  NearestPoly(const dtNavMeshQuery& q, const float* c) : query(q), center(c) {}
  void process(const dtMeshTile* tile, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count && best > 0.0f; ++i) {
      float closest[3];
      bool over = false;
      query.closestPointOnPoly(refs[i], center, closest, &over);
      float diff[3];
      dtVsub(diff, center, closest);
      float d;
      if (over) {
        d = dtAbs(diff[1]) - tile->header->walkableClimb;
        d = d > 0 ? d * d : 0;
      } else {
        d = dtVlenSqr(diff);
      }
      if (d < best) {
        dtVcopy(point, closest);
        best = d;
        ref = refs[i];
      }
    }
  }
  const dtNavMeshQuery& query;
  const float* center;
  float best = FLT_MAX;
  dtPolyRef ref = 0;
  float point[3] = {};
};

bool ZeroBits(const float* v) {
  static constexpr float kZero[3] = {};
  return std::memcmp(v, kZero, sizeof kZero) == 0;
}

}  // namespace

struct NavWorld::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtCrowd* crowd = nullptr;
  dtQueryFilter filter;
  int capacity = 0;
  int inCrowd = 0;
  // Per crowd slot: a polygon and position the crowd's update is known to
  // leave as they are (its surface move from there to there returned them),
  // and whether the agent sits this update out or is being watched for that.
  struct Rest {
    dtPolyRef ref = 0;
    float pos[3] = {};
    bool known = false;
    bool watched = false;
    bool out = false;
    float reach = 0.0f;  // how far the agent may move in this update
    // Set down afresh, its collision boundary is owed: the one the crowd
    // finds around that polygon and spot at the next update. It is found
    // only when something will read it, as the agent is mostly set down
    // again before then.
    bool boundaryOwed = false;
    bool boundaryDeferred = false;  // an update went by without it
    dtPolyRef boundaryRef = 0;
    float boundaryAt[3] = {};
    float boundaryRange = 0.0f;
  };
  std::vector<Rest> rest;
  std::vector<dtCrowdAgent*> inUpdate;  // this frame's crowd agents, by slot order
  LonePolygons lone;

  ~Impl() { Reset(); }
  void Reset() {
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    lone.Mark(nullptr);
    crowd = nullptr;
    query = nullptr;
    mesh = nullptr;
    capacity = 0;
    inCrowd = 0;
  }
  bool InitCrowd(int cap) {
    dtFreeCrowd(crowd);
    crowd = dtAllocCrowd();
    capacity = cap;
    inCrowd = 0;
    rest.assign(static_cast<size_t>(cap), Rest{});
    inUpdate.clear();
    inUpdate.reserve(static_cast<size_t>(cap));
    return crowd && crowd->init(cap, kMaxAgentRadius, mesh);
  }
  void Seated(int slot, dtPolyRef ref, const Vector3& p) {
    Rest& r = rest[static_cast<size_t>(slot)];
    r.boundaryOwed = true;
    r.boundaryDeferred = false;
    r.boundaryRef = ref;
    std::memcpy(r.boundaryAt, Raw(p), sizeof r.boundaryAt);
  }
  void Unseated(int slot) { rest[static_cast<size_t>(slot)].boundaryOwed = false; }
  void SettleBoundaries();
  bool Resting(dtCrowdAgent& ag) const;
  void SitOut(float dt);
  void Return();
  // What Nearest would find for p when it stands well inside the lone
  // polygon on (within climb height, inside the half box): that polygon and
  // its closest point; false when it cannot tell.
  bool StandsOn(dtPolyRef on, const Vector3& p, const float* half, dtPolyRef& ref, Vector3& out) const {
    if (!query || !lone.WellInside(on, Raw(p))) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    mesh->getTileAndPolyByRefUnsafe(on, &tile, &poly);
    // As the default filter's test.
    if (!(poly->flags & filter.getIncludeFlags()) || (poly->flags & filter.getExcludeFlags())) return false;
    float closest[3];
    bool over = false;
    if (dtStatusFailed(query->closestPointOnPoly(on, Raw(p), closest, &over)) || !over) return false;
    const float dy = dtAbs(p.y - closest[1]);
    if (dy - tile->header->walkableClimb > 0 || !(dy < half[1])) return false;
    ref = on;
    out = FromRaw(closest);
    return true;
  }
  // Nearest polygon to p inside the half box; false when there is none.
  bool Nearest(const Vector3& p, const float* half, dtPolyRef& ref, Vector3& out) const {
    if (!query) return false;
    NearestPoly nearest(*query, Raw(p));
    if (dtStatusFailed(query->queryPolygons(Raw(p), half, &filter, &nearest)) || nearest.ref == 0) return false;
    ref = nearest.ref;
    out = FromRaw(nearest.point);
    return true;
  }
};

// True when the crowd's update can do nothing to the agent but refresh its
// neighbour list and replan clock, given no other agent comes near enough to
// push it: no target, at rest with zero desired and avoided velocity and no
// avoidance, its corridor one polygon at its position, its collision boundary
// not due for a refresh.
bool NavWorld::Impl::Resting(dtCrowdAgent& ag) const {
  const dtCrowdAgentParams& p = ag.params;
  if (!ag.active || ag.state != DT_CROWDAGENT_STATE_WALKING || ag.targetState != DT_CROWDAGENT_TARGET_NONE ||
      ag.partial)
    return false;
  if (ag.corridor.getPathCount() != 1 || std::memcmp(ag.corridor.getPos(), ag.npos, sizeof ag.npos) != 0) return false;
  if (!ZeroBits(ag.vel) || std::memcmp(ag.nvel, ag.dvel, sizeof ag.dvel) != 0 || ag.dvel[0] != 0.0f ||
      ag.dvel[1] != 0.0f || ag.dvel[2] != 0.0f)
    return false;
  if ((p.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) || !(p.maxAcceleration >= 0.0f)) return false;
  const float refresh = p.collisionQueryRange * 0.25f;
  return dtVdist2DSqr(ag.npos, ag.boundary.getCenter()) < 0.5f * refresh * refresh &&
         ag.boundary.isValid(query, crowd->getFilter(p.queryFilterType));
}

// Owed boundaries: one the coming update may read (the agent avoids
// obstacles) is reset, so the update finds it as after a fresh set-down; one
// an update already went by without is found now, as that update would have.
// The rest wait: the coming update does not read them, and whatever it
// finds for them itself is the same boundary.
void NavWorld::Impl::SettleBoundaries() {
  dtCrowdAgent* const first = crowd->getEditableAgent(0);
  for (dtCrowdAgent* ag : inUpdate) {
    Rest& r = rest[static_cast<size_t>(ag - first)];
    if (!r.boundaryOwed) continue;
    if (r.boundaryDeferred) {
      ag->boundary.update(r.boundaryRef, r.boundaryAt, r.boundaryRange, query,
                          crowd->getFilter(ag->params.queryFilterType));
      r.boundaryOwed = false;
    } else if (ag->params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) {
      ag->boundary.reset();
      r.boundaryOwed = false;
    } else {
      r.boundaryRange = ag->params.collisionQueryRange;
    }
  }
}

// Takes resting agents out of the coming crowd update where that provably
// changes nothing: the crowd would leave them where they are. The update
// still sees them as neighbours. An agent at rest is first watched through
// one update; once its surface move from its spot is known to return the
// same spot, it sits out the following updates while it stays there.
void NavWorld::Impl::SitOut(float dt) {
  SettleBoundaries();
  const int n = static_cast<int>(inUpdate.size());
  if (n > kMaxAgentsSittingOut) return;
  dtCrowdAgent* const first = crowd->getEditableAgent(0);
  float widest = 0.0f;
  for (const dtCrowdAgent* ag : inUpdate) widest = std::max(widest, ag->params.radius);
  // Bound on each agent's move before the crowd's last push apart: its
  // velocity after one step of acceleration, then three pushes, each at most
  // 0.35 of a pair's radii (or 0.01 of its desired speed when on top of one).
  for (const dtCrowdAgent* ag : inUpdate) {
    const dtCrowdAgentParams& p = ag->params;
    if (!(p.maxAcceleration >= 0.0f) || !(p.radius >= 0.0f)) return;
    const float speed = dtVlen(ag->vel) + p.maxAcceleration * dt;
    const float push = std::max(0.35f * (p.radius + widest), 0.01f * std::max(dtVlen(ag->dvel), p.maxSpeed));
    rest[static_cast<size_t>(ag - first)].reach = speed * dt + 3.0f * push;
  }
  for (dtCrowdAgent* ag : inUpdate) {
    Rest& r = rest[static_cast<size_t>(ag - first)];
    if (r.boundaryOwed || !Resting(*ag)) continue;
    bool clear = true;
    for (int j = 0; j < n && clear; ++j) {
      const dtCrowdAgent* other = inUpdate[static_cast<size_t>(j)];
      if (other == ag) continue;
      const float reach = rest[static_cast<size_t>(other - first)].reach;
      const float gap = (ag->params.radius + other->params.radius + reach) * 1.01f + 0.01f;
      clear = dtVdist2DSqr(ag->npos, other->npos) > gap * gap;
    }
    if (!clear) continue;
    if (r.known && r.ref == ag->corridor.getFirstPoly() && std::memcmp(r.pos, ag->npos, sizeof r.pos) == 0) {
      ag->state = DT_CROWDAGENT_STATE_INVALID;
      ag->targetReplanTime += dt;  // as the update's path check does for walking agents
      r.out = true;
    } else {
      r.ref = ag->corridor.getFirstPoly();
      std::memcpy(r.pos, ag->npos, sizeof r.pos);
      r.known = false;
      r.watched = true;
    }
  }
}

// After the crowd update: agents that sat out walk again; a watched agent
// left on its polygon and spot makes that spot known.
void NavWorld::Impl::Return() {
  dtCrowdAgent* const first = crowd->getEditableAgent(0);
  for (dtCrowdAgent* ag : inUpdate) {
    Rest& r = rest[static_cast<size_t>(ag - first)];
    if (r.boundaryOwed) r.boundaryDeferred = true;
    if (r.out) {
      ag->state = DT_CROWDAGENT_STATE_WALKING;
    } else if (r.watched) {
      r.known = ag->targetState == DT_CROWDAGENT_TARGET_NONE && ag->corridor.getPathCount() == 1 &&
                ag->corridor.getFirstPoly() == r.ref && std::memcmp(ag->npos, r.pos, sizeof r.pos) == 0 &&
                std::memcmp(ag->corridor.getPos(), r.pos, sizeof r.pos) == 0;
    }
    r.watched = r.out = false;
  }
  inUpdate.clear();
}

NavWorld::NavWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {}

NavWorld::~NavWorld() {
  for (NavAgent* a : agents_) a->link_ = NavAgent::Link{};
}

bool NavWorld::hasMesh() const { return impl_->mesh != nullptr; }

int NavWorld::polygonCount() const {
  if (!impl_->mesh) return 0;
  int count = 0;
  const dtNavMesh& mesh = *impl_->mesh;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
  return count;
}

bool NavWorld::SamplePosition(const Vector3& p, float range, Vector3& hit) const {
  const float half[3] = {range, range, range};
  dtPolyRef ref;
  return impl_->Nearest(p, half, ref, hit);
}

void NavWorld::Clear() {
  for (NavAgent* a : agents_) a->link_.crowd = -1;
  impl_->Reset();
}

bool NavWorld::Build() {
  std::vector<NavBox> boxes;
  for (Collider* c : world_.FindObjectsOfType<Collider>()) {
    if (!c->isActiveAndEnabled() || c->isTrigger() || c->attachedRigidbody()) continue;
    const auto* walkable = c->gameObject().GetComponentInParent<NavWalkable>();
    boxes.push_back(BoxOf(*c, walkable && walkable->isActiveAndEnabled()));
  }
  return BuildFromBoxes(boxes);
}

namespace {
// Exactly the same (a quaternion's == allows a millionth).
bool sameBox(const NavBox& a, const NavBox& b) {
  return a.center == b.center && a.halfExtents == b.halfExtents && a.rotation.x == b.rotation.x &&
         a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w &&
         a.walkable == b.walkable;
}
}  // namespace

bool NavWorld::BuildFromBoxes(const std::vector<NavBox>& boxes) {
  Clear();
  const bool again = !built_.empty() && settings == builtWith_ &&
                     std::equal(boxes.begin(), boxes.end(), builtFrom_.begin(), builtFrom_.end(), sameBox);
  if (!again) {
    built_ = BuildNavMeshData(boxes, settings, lastError_);
    builtFrom_ = built_.empty() ? std::vector<NavBox>() : boxes;
    builtWith_ = settings;
  }
  const std::vector<unsigned char>& blob = built_;
  bool ok = !blob.empty();
  if (ok) {
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(blob.size()), DT_ALLOC_PERM));
    std::memcpy(data, blob.data(), blob.size());
    impl_->mesh = dtAllocNavMesh();
    if (dtStatusFailed(impl_->mesh->init(data, static_cast<int>(blob.size()), DT_TILE_FREE_DATA))) {
      dtFree(data);
      ok = false;
      lastError_ = "navigation mesh init failed";
    }
  }
  if (ok) {
    impl_->query = dtAllocNavMeshQuery();
    ok = dtStatusSucceed(impl_->query->init(impl_->mesh, 2048)) &&
         impl_->InitCrowd(std::max(kMinCrowd, 2 * agentCount()));
    if (!ok) lastError_ = "navigation query init failed";
    if (ok) impl_->lone.Mark(impl_->mesh);
  }
  if (!ok) {
    impl_->Reset();
    Log::Write("Navigation: " + lastError_ + "; agents move straight");
  }
  placeAll();
  return ok;
}

void NavWorld::placeAll() {
  for (NavAgent* a : agents_) a->link_.crowd = -1;
  if (impl_->crowd) impl_->InitCrowd(impl_->capacity);
  for (NavAgent* a : agents_) Place(*a);
}

void NavWorld::Register(NavAgent& agent) {
  agent.link_.world = this;
  agent.link_.slot = static_cast<int>(agents_.size());
  agent.link_.crowd = -1;
  agents_.push_back(&agent);
  drive(agent);
  Place(agent);
}

// Takes over a rigid body on the agent's object.
void NavWorld::drive(NavAgent& agent) {
  if (agent.link_.body) return;
  Rigidbody* rb = agent.GetComponent<Rigidbody>();
  if (!rb) return;
  agent.link_.body = rb;
  rb->BeginDrive();
}

void NavWorld::Unregister(NavAgent& agent) {
  const int slot = agent.link_.slot;
  if (agent.link_.world != this || slot < 0) return;
  if (agent.link_.crowd >= 0 && impl_->crowd) {
    impl_->crowd->removeAgent(agent.link_.crowd);
    impl_->Unseated(agent.link_.crowd);
    --impl_->inCrowd;
  }
  agents_[slot] = agents_.back();
  agents_[slot]->link_.slot = slot;
  agents_.pop_back();
  if (Rigidbody* rb = agent.link_.body.get()) {
    rb->SetDriveVelocity(agent.velocity_);
    rb->EndDrive();
  }
  agent.link_ = NavAgent::Link{};
  agent.velocity_ = Vector3::zero();
}

void NavWorld::Place(NavAgent& agent) {
  NavAgent::Link& link = agent.link_;
  const int seat = impl_->crowd ? link.crowd : -1;  // its crowd slot, kept when it lands on the mesh again
  link.crowd = -1;
  link.version = agent.transform().version();
  link.placedAt = agent.transform().position();
  agent.velocity_ = Vector3::zero();
  if (impl_->crowd) {
    const Vector3 feet = agent.transform().position() - Vector3::up() * agent.baseOffset;
    const float half[3] = {std::max(agent.radius * 2.0f, 1.0f), std::max(agent.height, 1.0f),
                           std::max(agent.radius * 2.0f, 1.0f)};
    dtPolyRef ref;
    Vector3 onMesh;
    // Moved within the polygon it stood on, mostly.
    const dtPolyRef was = seat >= 0 ? impl_->crowd->getAgent(seat)->corridor.getFirstPoly() : 0;
    if (!impl_->StandsOn(was, feet, half, ref, onMesh) && !impl_->Nearest(feet, half, ref, onMesh)) {
      if (seat >= 0) {
        impl_->crowd->removeAgent(seat);
        impl_->Unseated(seat);
        --impl_->inCrowd;
      }
    } else if (seat >= 0) {
      Reseat(*impl_->crowd->getEditableAgent(seat), ref, onMesh, ParamsOf(agent));
      impl_->Seated(seat, ref, onMesh);
      link.crowd = seat;
    } else {
      if (impl_->inCrowd >= impl_->capacity) {  // full: a crowd twice the size, everyone placed again
        impl_->capacity *= 2;
        placeAll();
        return;
      }
      const dtCrowdAgentParams params = ParamsOf(agent);
      link.crowd = impl_->crowd->addAgent(Raw(onMesh), &params);
      if (link.crowd >= 0) impl_->Unseated(link.crowd);
      if (link.crowd >= 0) ++impl_->inCrowd;
    }
  }
  if (agent.hasDestination_) RequestDestination(agent);
}

bool NavWorld::RequestDestination(NavAgent& agent) {
  agent.arrived_ = false;
  agent.pending_ = false;
  const int idx = agent.link_.crowd;
  if (idx < 0) {  // no mesh under it: straight toward the goal
    agent.hasPath_ = true;
    agent.target_ = agent.destination_;
    return true;
  }
  dtPolyRef ref;
  Vector3 target;
  if (!impl_->Nearest(agent.destination_, kNearTarget, ref, target) &&
      !impl_->Nearest(agent.destination_, kFarTarget, ref, target)) {
    impl_->crowd->resetMoveTarget(idx);
    agent.hasPath_ = false;
    return false;
  }
  impl_->crowd->requestMoveTarget(idx, ref, Raw(target));
  agent.target_ = target;
  agent.hasPath_ = true;
  agent.pending_ = true;
  return true;
}

void NavWorld::FrameUpdate(float dt) {
  if (dt <= 0.0f) return;
  for (size_t i = 0; i < agents_.size(); ++i) {
    NavAgent& a = *agents_[i];
    if (a.transform().version() != a.link_.version) {
      if (a.transform().position() == a.link_.placedAt) {
        a.link_.version = a.transform().version();  // only turned
      } else {  // moved by someone else
        drive(a);
        Place(a);
      }
    }
    if (a.link_.crowd < 0) {
      moveStraight(a, dt);
    } else {
      dtCrowdAgentParams params = ParamsOf(a);
      if (AvoidanceIdle(*impl_->crowd->getAgent(a.link_.crowd), params))
        params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
      impl_->crowd->updateAgentParameters(a.link_.crowd, &params);
    }
  }
  if (impl_->crowd && impl_->inCrowd > 0) {
    for (NavAgent* a : agents_)
      if (a->link_.crowd >= 0) impl_->inUpdate.push_back(impl_->crowd->getEditableAgent(a->link_.crowd));
    impl_->SitOut(dt);
    impl_->crowd->update(dt, nullptr);
    impl_->Return();
    for (NavAgent* a : agents_)
      if (a->link_.crowd >= 0) readBack(*a, dt);
  }
  for (NavAgent* a : agents_)
    if (Rigidbody* rb = a->link_.body.get()) rb->SetDriveVelocity(a->velocity_);
}

void NavWorld::moveStraight(NavAgent& a, float dt) {
  Transform& t = a.transform();
  const Vector3 pos = t.position();
  if (!a.hasDestination_) {
    a.velocity_ = Vector3::zero();
    a.remaining_ = 0.0f;
    return;
  }
  const float dist = Vector3::Distance(pos, a.destination_);
  const float step = a.isStopped() ? 0.0f : std::min(a.speed * dt, dist - a.stoppingDistance);
  if (step <= 0.0f) {
    a.velocity_ = Vector3::zero();
    a.remaining_ = dist;
    return;
  }
  const Vector3 dir = (a.destination_ - pos) / dist;
  a.velocity_ = dir * (step / dt);
  a.remaining_ = dist - step;
  t.setPosition(pos + dir * step);
  Face(a, a.velocity_, dt);
  a.link_.version = t.version();
  a.link_.placedAt = t.position();
}

void NavWorld::readBack(NavAgent& a, float dt) {
  const dtCrowdAgent* ag = impl_->crowd->getAgent(a.link_.crowd);
  const Vector3 pos = FromRaw(ag->npos);
  a.velocity_ = FromRaw(ag->vel);
  const unsigned char state = ag->targetState;
  a.pending_ = state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
               state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
  if (state == DT_CROWDAGENT_TARGET_FAILED) a.hasPath_ = false;
  if (state == DT_CROWDAGENT_TARGET_VALID && ag->ncorners > 0) {
    Vector3 prev = pos;
    float left = 0.0f;
    for (int i = 0; i < ag->ncorners; ++i) {
      const Vector3 c = FromRaw(&ag->cornerVerts[i * 3]);
      left += Vector3::Distance(prev, c);
      prev = c;
    }
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) left += Vector3::Distance(prev, a.target_);
    a.remaining_ = left;
    if (left <= std::max(a.stoppingDistance, kArriveDistance)) {
      impl_->crowd->resetMoveTarget(a.link_.crowd);
      a.arrived_ = true;
    }
  } else if (a.hasDestination_ && !a.pending_) {
    a.remaining_ = Vector3::Distance(pos, a.target_);
  } else if (!a.hasDestination_) {
    a.remaining_ = 0.0f;
  }
  Transform& t = a.transform();
  t.setPosition(pos + Vector3::up() * a.baseOffset);
  Face(a, a.velocity_, dt);
  a.link_.version = t.version();
  a.link_.placedAt = t.position();
}

}  // namespace eng
