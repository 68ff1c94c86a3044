#pragma once
// Bullet's broadphase for our worlds: a grid of square columns over the
// ground plane (x and z), each listing the proxies whose bounds reach into
// it; proxies wider than a few columns (the ground, long walls) sit in a
// list of their own that every query reads.
//
// Timing: setAabb only records the bounds (and moves the proxy between
// columns when it crosses one); pairs are found in calculateOverlappingPairs,
// once a step, for the proxies whose bounds changed since the last one, in
// the order of their ids. A pair lasts while the two bounds overlap; two
// proxies whose bounds overlapped at the last search already have their
// pair, or were refused it by the filter (whose answer lasts as long as the
// proxies: objects are added again when it could change). Rays
// walk the columns the ray crosses and hand the callback every proxy listed
// there (and every wide one), once: the callback tests their bounds.
// Nothing here depends on addresses, so
// the same play finds the same pairs in the same order.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/BulletConvert.h"

namespace eng {

// Whether the segment from + t (to - from), t in [t0, t1], meets the box
// [lo, hi]; narrows [t0, t1] to the part inside. The grid clips rays to the
// world with it, and the ray queries find where a ray enters a proxy's bounds.
inline bool ClipSegment(const btVector3& from, const btVector3& to, const btVector3& lo, const btVector3& hi,
                        float& t0, float& t1) {
  for (int i = 0; i < 3; ++i) {
    const float d = to[i] - from[i];
    if (d == 0.0f) {
      if (from[i] < lo[i] || from[i] > hi[i]) return false;
      continue;
    }
    float a = (lo[i] - from[i]) / d, b = (hi[i] - from[i]) / d;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

class GridBroadphase : public btBroadphaseInterface {
 public:
  GridBroadphase();
  ~GridBroadphase() override;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

  static constexpr float kColumn = 4.0f;  // column width, metres
  static constexpr int kSide = 128;        // columns a side; the grid repeats past it
  static constexpr int kWide = 64;         // a proxy over more columns than this is listed apart

 private:
  struct Proxy : btBroadphaseProxy {
    int slot = -1;
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // column range; empty for wide proxies
    bool wide = false;
    bool dirty = false;
    bool searched = false;  // its pairs were looked for, with the bounds below
    uint32_t mark = 0;      // query stamp
    btVector3 searchedMin{0, 0, 0}, searchedMax{0, 0, 0};
  };
  struct Link {
    int proxy = -1;
    int next = -1;
  };
  // The columns bounds reach into, and whether that makes them wide.
  struct Columns {
    int x0, z0, x1, z1;
    bool wide;
  };
  static Columns columnsOf(const btVector3& lo, const btVector3& hi);
  static bool stillInColumns(const Proxy& p);

  void place(Proxy& p, const Columns& c);  // into its columns, or the wide list
  void unplace(Proxy& p);                  // out of them
  void touch(Proxy& p);
  void grow(const btVector3& lo, const btVector3& hi);  // the bounds of everything
  // Calls f(proxy) for each proxy listed in column (x, z) not yet stamped
  // with mark, and stamps it.
  template <class F>
  void eachInColumn(int x, int z, uint32_t mark, F&& f) {
    for (int l = heads_[static_cast<size_t>(column(x, z))]; l >= 0; l = links_[static_cast<size_t>(l)].next) {
      Proxy& q = *proxies_[static_cast<size_t>(links_[static_cast<size_t>(l)].proxy)];
      if (q.mark == mark) continue;
      q.mark = mark;
      f(q);
    }
  }
  // Calls f(proxy) once for every proxy listed in the columns of [lo, hi] or wide.
  template <class F>
  void eachNear(const btVector3& lo, const btVector3& hi, F&& f);
  template <class F>
  void eachNear(const Columns& c, F&& f);
  int column(int x, int z) const { return (z & (kSide - 1)) * kSide + (x & (kSide - 1)); }

  btHashedOverlappingPairCache pairs_;
  std::vector<std::unique_ptr<Proxy>> proxies_;  // by slot
  std::vector<int> freeSlots_;
  std::vector<int> heads_;  // first link a column
  std::vector<Link> links_;
  int freeLink_ = -1;
  std::vector<Proxy*> wide_;
  std::vector<Proxy*> dirty_;
  uint32_t mark_ = 0;
  int nextId_ = 0;
  btVector3 lo_{0, 0, 0}, hi_{0, 0, 0};  // every proxy's bounds lie within
  bool any_ = false;
};

}  // namespace eng
