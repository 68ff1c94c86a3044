#pragma once
// Polygons of a navigation mesh that no other polygon overlaps, seen from
// above (engine/nav sources only), and a test for a point well inside one.
//
// The nearest-polygon search scores a point standing on a polygon (within
// climb height) 0 and every other polygon by its distance. A point at least
// kInside from every edge of a lone polygon is that far from every other
// polygon (a polygon that does not overlap a convex one lies beyond a line
// clear of it), so it stands on that polygon and no other: the search could
// only find that one, with the same closest point.
#include <DetourNavMesh.h>

#include <vector>

namespace eng {

class LonePolygons {
 public:
  // Far more than the rounding of the mesh's coordinates.
  static constexpr float kInside = 1e-3f;

  // Marks the mesh's lone ground polygons (none, for no mesh).
  void Mark(const dtNavMesh* mesh);
  // Whether ref is a lone ground polygon and p (its x and z) lies at least
  // kInside inside each of its edges.
  bool WellInside(dtPolyRef ref, const float* p) const;

  // A lone polygon's edges as unit inward normals n and offsets c: a point
  // p is inside by n . p - c.
  struct Edges {
    int count = 0;  // 0: not lone
    float nx[DT_VERTS_PER_POLYGON] = {}, nz[DT_VERTS_PER_POLYGON] = {}, c[DT_VERTS_PER_POLYGON] = {};
  };

 private:
  const dtNavMesh* mesh_ = nullptr;
  std::vector<std::vector<Edges>> lone_;  // by tile index, then polygon index
};

}  // namespace eng
