/*
 * A Bullet broadphase over a flat grid of columns in x and z that ignores height when sorting
 * boxes into columns. Each column is a linked list whose nodes live in links_ and whose head is in
 * heads_; a box over too many columns goes into wide_ instead. Creating or moving a proxy lists it
 * and marks it dirty, while new pairs wait for calculateOverlappingPairs, which drops separated
 * pairs and then searches around the dirty proxies. Box and ray queries read the columns directly,
 * so they see moves at once.
 */
#include "engine/physics/GridBroadphase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace eng {
namespace {

// Column of a coordinate; far or non-finite coordinates are clamped.
int columnOf(float v) {
  constexpr float kFar = 1.0e8f;
  // The test is negated because comparisons with NaN are false, which sends NaN to the low end.
  // Clamping precedes the cast, as converting a float outside int's range is undefined.
  if (!(v > -kFar)) v = -kFar;  // also NaN
  if (v > kFar) v = kFar;
  const float c = v / GridBroadphase::kColumn;
  const int down = static_cast<int>(c);  // towards zero
  // The cast rounds towards zero, so negatives need a correction: -0.5 casts to 0 and becomes
  // column -1, while -3.0 stays -3.
  return c < static_cast<float>(down) ? down - 1 : down;
}

bool overlap(const btVector3& aMin, const btVector3& aMax, const btVector3& bMin, const btVector3& bMax) {
  return aMin.x() <= bMax.x() && bMin.x() <= aMax.x() && aMin.y() <= bMax.y() && bMin.y() <= aMax.y() &&
         aMin.z() <= bMax.z() && bMin.z() <= aMax.z();
}

bool overlap(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  return overlap(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

bool overlap(const btBroadphaseProxy& a, const btVector3& lo, const btVector3& hi) {
  return overlap(a.m_aabbMin, a.m_aabbMax, lo, hi);
}

template <class T>
void dropFrom(std::vector<T>& list, const T& item) {
  if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

}  // namespace

GridBroadphase::Columns GridBroadphase::columnsOf(const btVector3& lo, const btVector3& hi) {
  Columns c{columnOf(lo.x()), columnOf(lo.z()), columnOf(hi.x()), columnOf(hi.z()), false};
  // Multiplied in 64 bits, since the product of two long spans can exceed an int. Columns 2 to 4
  // by 0 to 1 give 3 * 2 = 6, compared with kWide.
  c.wide = int64_t{c.x1 - c.x0 + 1} * (c.z1 - c.z0 + 1) > kWide;
  return c;
}

GridBroadphase::GridBroadphase() : heads_(static_cast<size_t>(kSide * kSide), -1) {
  // Room for a busy level, so a new high in the middle of play does not allocate.
  constexpr size_t kRoom = 256;
  proxies_.reserve(kRoom);
  freeSlots_.reserve(kRoom);
  links_.reserve(16 * kRoom);
  wide_.reserve(16);
  dirty_.reserve(kRoom);
}

GridBroadphase::~GridBroadphase() = default;

btBroadphaseProxy* GridBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int /*shapeType*/,
                                               void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                               btDispatcher* /*dispatcher*/) {
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int>(proxies_.size());
    // Held by pointer, so the addresses given to Bullet stay valid when proxies_ grows.
    proxies_.push_back(std::make_unique<Proxy>());
  }
  Proxy& p = *proxies_[static_cast<size_t>(slot)];
  // A reused slot must lose its old flags: a leftover searched would let calculateOverlappingPairs
  // skip pairs the new proxy has not had yet.
  p = Proxy();
  p.slot = slot;
  p.m_clientObject = userPtr;
  p.m_collisionFilterGroup = collisionFilterGroup;
  p.m_collisionFilterMask = collisionFilterMask;
  p.m_uniqueId = ++nextId_;
  p.m_aabbMin = aabbMin;
  p.m_aabbMax = aabbMax;
  grow(aabbMin, aabbMax);
  place(p, columnsOf(aabbMin, aabbMax));
  touch(p);
  return &p;
}

void GridBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto& p = static_cast<Proxy&>(*proxy);
  pairs_.removeOverlappingPairsContainingProxy(&p, dispatcher);
  unplace(p);
  if (p.dirty) dropFrom(dirty_, &p);
  // A null client object marks the slot as free for the loops that run over proxies_.
  p.m_clientObject = nullptr;
  p.dirty = false;
  freeSlots_.push_back(p.slot);
}

void GridBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                             btDispatcher* /*dispatcher*/) {
  auto& p = static_cast<Proxy&>(*proxy);
  if (p.m_aabbMin == aabbMin && p.m_aabbMax == aabbMax) return;
  p.m_aabbMin = aabbMin;
  p.m_aabbMax = aabbMax;
  grow(aabbMin, aabbMax);
  if (!stillInColumns(p)) {
    const Columns c = columnsOf(aabbMin, aabbMax);
    if (c.wide != p.wide || (!c.wide && (c.x0 != p.x0 || c.z0 != p.z0 || c.x1 != p.x1 || c.z1 != p.z1))) {
      unplace(p);
      place(p, c);
    }
  }
  touch(p);
}

// Whether the proxy's bounds end in the very columns it is listed in (a
// column x holds [x, x + 1) * kColumn), as columnsOf would find; columns too
// far out for exact float edges are left to it.
bool GridBroadphase::stillInColumns(const Proxy& p) {
  constexpr int kExact = 1 << 20;
  if (p.wide || std::abs(p.x0) >= kExact || std::abs(p.x1) >= kExact || std::abs(p.z0) >= kExact ||
      std::abs(p.z1) >= kExact)
    return false;
  const auto within = [](float v, int column) {
    const float edge = static_cast<float>(column) * kColumn;
    return v >= edge && v < edge + kColumn;
  };
  return within(p.m_aabbMin.x(), p.x0) && within(p.m_aabbMax.x(), p.x1) && within(p.m_aabbMin.z(), p.z0) &&
         within(p.m_aabbMax.z(), p.z1);
}

void GridBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void GridBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = lo_;
  aabbMax = hi_;
}

// The bounds only grow: moving or destroying a proxy never shrinks them, so rayTest may clip to
// more space than is in use.
void GridBroadphase::grow(const btVector3& lo, const btVector3& hi) {
  if (!any_) {
    lo_ = lo;
    hi_ = hi;
    any_ = true;
  }
  lo_.setMin(lo);
  hi_.setMax(hi);
}

// The flag keeps a proxy in dirty_ once, which destroyProxy relies on when it removes a single
// entry.
void GridBroadphase::touch(Proxy& p) {
  if (p.dirty) return;
  p.dirty = true;
  dirty_.push_back(&p);
}

void GridBroadphase::place(Proxy& p, const Columns& c) {
  p.wide = c.wide;
  if (p.wide) {
    p.x0 = p.z0 = 0;
    p.x1 = p.z1 = -1;
    wide_.push_back(&p);
    return;
  }
  p.x0 = c.x0, p.z0 = c.z0, p.x1 = c.x1, p.z1 = c.z1;
  // A range over more than a side's columns repeats: each column once.
  const int xn = std::min(c.x1 - c.x0 + 1, kSide), zn = std::min(c.z1 - c.z0 + 1, kSide);
  for (int z = c.z0; z < c.z0 + zn; ++z)
    for (int x = c.x0; x < c.x0 + xn; ++x) {
      int link;
      if (freeLink_ >= 0) {
        link = freeLink_;
        freeLink_ = links_[static_cast<size_t>(link)].next;
      } else {
        link = static_cast<int>(links_.size());
        links_.emplace_back();
      }
      int& head = heads_[static_cast<size_t>(column(x, z))];
      links_[static_cast<size_t>(link)] = {p.slot, head};
      head = link;
    }
}

// Walks the same range place used, so the stored columns must not change between the two.
void GridBroadphase::unplace(Proxy& p) {
  if (p.wide) {
    dropFrom(wide_, &p);
    p.wide = false;
    return;
  }
  const int xn = std::min(p.x1 - p.x0 + 1, kSide), zn = std::min(p.z1 - p.z0 + 1, kSide);
  for (int z = p.z0; z < p.z0 + zn; ++z)
    for (int x = p.x0; x < p.x0 + xn; ++x) {
      // at points to the index that leads to the current link, be it the head or a next field, so
      // one assignment unlinks it.
      int* at = &heads_[static_cast<size_t>(column(x, z))];
      while (*at >= 0 && links_[static_cast<size_t>(*at)].proxy != p.slot) at = &links_[static_cast<size_t>(*at)].next;
      if (*at < 0) continue;
      const int link = *at;
      *at = links_[static_cast<size_t>(link)].next;
      links_[static_cast<size_t>(link)].next = freeLink_;
      freeLink_ = link;
    }
  // Leaves an empty range, so a second call would do nothing: with x0 = 5, x1 becomes 4 and xn is
  // 0.
  p.x1 = p.x0 - 1;
}

template <class F>
void GridBroadphase::eachNear(const btVector3& lo, const btVector3& hi, F&& f) {
  eachNear(columnsOf(lo, hi), f);
}

// Hands f candidates by column alone, without comparing boxes, so callers do their own overlap
// test. Wide proxies are passed separately, as no column lists them.
template <class F>
void GridBroadphase::eachNear(const Columns& c, F&& f) {
  const uint32_t mark = ++mark_;
  for (Proxy* q : wide_) f(*q);
  const int xn = std::min(c.x1 - c.x0 + 1, kSide), zn = std::min(c.z1 - c.z0 + 1, kSide);
  for (int z = c.z0; z < c.z0 + zn; ++z)
    for (int x = c.x0; x < c.x0 + xn; ++x) eachInColumn(x, z, mark, f);
}

void GridBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  eachNear(aabbMin, aabbMax, [&](Proxy& q) {
    if (overlap(q, aabbMin, aabbMax)) callback.process(&q);
  });
}

// Walks the columns the ray's ground track crosses, within the bounds of
// everything; a track over more columns than the grid holds reads them all.
void GridBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                             const btVector3& /*aabbMin*/, const btVector3& /*aabbMax*/) {
  const uint32_t mark = ++mark_;
  const auto visit = [&](Proxy& q) { callback.process(&q); };
  for (Proxy* q : wide_) visit(*q);
  float t0 = 0.0f, t1 = 1.0f;
  if (!any_) return;
  // A segment with both ends in the world's bounds clips to [0, 1] (the
  // clip's rounding keeps to the ends), so it is not worked out.
  const auto inWorld = [&](const btVector3& p) {
    return p.x() >= lo_.x() && p.x() <= hi_.x() && p.y() >= lo_.y() && p.y() <= hi_.y() && p.z() >= lo_.z() &&
           p.z() <= hi_.z();
  };
  if (!(inWorld(rayFrom) && inWorld(rayTo)) && !ClipSegment(rayFrom, rayTo, lo_, hi_, t0, t1)) return;
  const btVector3 a = rayFrom + (rayTo - rayFrom) * t0;
  const btVector3 b = rayFrom + (rayTo - rayFrom) * t1;
  int x = columnOf(a.x()), z = columnOf(a.z());
  const int xEnd = columnOf(b.x()), zEnd = columnOf(b.z());
  // Each step crosses one column edge, so the count is the sum of both distances: from (0,0) to
  // (3,-2) takes 5 steps and reads 6 columns.
  const int steps = std::abs(xEnd - x) + std::abs(zEnd - z);
  if (steps > 2 * kSide) {
    for (auto& q : proxies_)
      if (q->m_clientObject && !q->wide) visit(*q);
    return;
  }
  // Grid walk: step into the next column along x or z, whichever the track reaches first.
  const float dx = b.x() - a.x(), dz = b.z() - a.z();
  const int sx = dx > 0.0f ? 1 : -1, sz = dz > 0.0f ? 1 : -1;
  const float inf = std::numeric_limits<float>::infinity();
  const float ddx = dx != 0.0f ? kColumn / std::fabs(dx) : inf;
  const float ddz = dz != 0.0f ? kColumn / std::fabs(dz) : inf;
  // nx and nz are the fractions of the way from a to b at which the track meets its next x and z
  // edge. Starting at 1.25 columns and moving 2 columns along +x, nx is (2 - 1.25) / 2 = 0.375,
  // and adding ddx = 0.5 gives 0.875 for the second edge.
  float nx = dx != 0.0f ? ((sx > 0 ? (x + 1) * kColumn - a.x() : a.x() - x * kColumn) / std::fabs(dx)) : inf;
  float nz = dz != 0.0f ? ((sz > 0 ? (z + 1) * kColumn - a.z() : a.z() - z * kColumn) / std::fabs(dz)) : inf;
  eachInColumn(x, z, mark, visit);
  for (int i = 0; i < steps; ++i) {
    // An axis that has reached its end column is no longer stepped, so rounding in nx or nz cannot
    // carry the walk past the end.
    if (x != xEnd && (z == zEnd || nx <= nz)) {
      x += sx;
      nx += ddx;
    } else {
      z += sz;
      nz += ddz;
    }
    eachInColumn(x, z, mark, visit);
  }
}

void GridBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  if (dirty_.empty()) return;
  // Pairs of a moved proxy that no longer overlap go first.
  btBroadphasePairArray& all = pairs_.getOverlappingPairArray();
  for (int i = 0; i < all.size();) {
    const btBroadphasePair& pair = all[i];
    const auto& p0 = static_cast<const Proxy&>(*pair.m_pProxy0);
    const auto& p1 = static_cast<const Proxy&>(*pair.m_pProxy1);
    if ((p0.dirty || p1.dirty) && !overlap(p0, p1))
      pairs_.removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);  // the last pair takes its place
    else
      ++i;
  }
  // Ids rise with creation, so the proxies are searched in that order, whatever order they were
  // moved in.
  std::sort(dirty_.begin(), dirty_.end(), [](const Proxy* a, const Proxy* b) { return a->m_uniqueId < b->m_uniqueId; });
  for (Proxy* p : dirty_) {
    const auto pairUp = [&](Proxy& q) {
      // When both are dirty, the lower id makes the pair: with 3 and 7 dirty, 3 adds it and 7
      // skips it.
      if (&q == p || (q.dirty && q.m_uniqueId < p->m_uniqueId) || !overlap(*p, q)) return;
      // Both were last searched at boxes that overlapped, so this pair was already offered to the
      // cache then. A new proxy has searched unset, so its overlaps are offered in full.
      if (p->searched && q.searched && overlap(p->searchedMin, p->searchedMax, q.searchedMin, q.searchedMax))
        return;  // the pair stands, or was refused
      pairs_.addOverlappingPair(p, &q);
    };
    if (p->wide) {
      for (auto& q : proxies_)
        if (q->m_clientObject) pairUp(*q);
    } else {
      eachNear(Columns{p->x0, p->z0, p->x1, p->z1, false}, pairUp);  // the columns it is listed in
    }
  }
  // Cleared only now: a proxy earlier in the list still counts as moved above.
  for (Proxy* p : dirty_) {
    p->dirty = false;
    p->searched = true;
    p->searchedMin = p->m_aabbMin;
    p->searchedMax = p->m_aabbMax;
  }
  dirty_.clear();
}

}  // namespace eng
