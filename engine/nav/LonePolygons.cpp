#include "engine/nav/LonePolygons.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// A polygon's corners in x and z.
struct Outline {
  int tile = 0, index = 0;
  int n = 0;
  float x[DT_VERTS_PER_POLYGON], z[DT_VERTS_PER_POLYGON];
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

Outline outlineOf(const dtMeshTile& tile, int tileIndex, int index) {
  const dtPoly& poly = tile.polys[index];
  Outline o;
  o.tile = tileIndex;
  o.index = index;
  o.n = poly.vertCount;
  for (int i = 0; i < o.n; ++i) {
    const float* v = &tile.verts[poly.verts[i] * 3];
    o.x[i] = v[0];
    o.z[i] = v[2];
  }
  o.minX = *std::min_element(o.x, o.x + o.n);
  o.maxX = *std::max_element(o.x, o.x + o.n);
  o.minZ = *std::min_element(o.z, o.z + o.n);
  o.maxZ = *std::max_element(o.z, o.z + o.n);
  return o;
}

// Whether an edge normal of a separates a from b, or they only touch.
bool separatedBy(const Outline& a, const Outline& b, float slack) {
  for (int i = 0; i < a.n; ++i) {
    const int j = (i + 1) % a.n;
    const float nx = a.z[j] - a.z[i], nz = a.x[i] - a.x[j];
    float aLo = INFINITY, aHi = -INFINITY, bLo = INFINITY, bHi = -INFINITY;
    for (int k = 0; k < a.n; ++k) {
      const float d = a.x[k] * nx + a.z[k] * nz;
      aLo = std::min(aLo, d);
      aHi = std::max(aHi, d);
    }
    for (int k = 0; k < b.n; ++k) {
      const float d = b.x[k] * nx + b.z[k] * nz;
      bLo = std::min(bLo, d);
      bHi = std::max(bHi, d);
    }
    const float room = slack * std::sqrt(nx * nx + nz * nz);
    if (aHi <= bLo + room || bHi <= aLo + room) return true;
  }
  return false;
}

LonePolygons::Edges edgesOf(const Outline& o) {
  LonePolygons::Edges e;
  float area = 0.0f;
  for (int i = 0; i < o.n; ++i) {
    const int j = (i + 1) % o.n;
    area += o.x[i] * o.z[j] - o.x[j] * o.z[i];
  }
  if (area == 0.0f) return e;
  const float turn = area > 0.0f ? 1.0f : -1.0f;  // the inside is to the left of each edge when positive
  for (int i = 0; i < o.n; ++i) {
    const int j = (i + 1) % o.n;
    const float ex = o.x[j] - o.x[i], ez = o.z[j] - o.z[i];
    const float length = std::sqrt(ex * ex + ez * ez);
    if (!(length > 0.0f)) return LonePolygons::Edges{};
    e.nx[i] = -ez * turn / length;
    e.nz[i] = ex * turn / length;
    e.c[i] = e.nx[i] * o.x[i] + e.nz[i] * o.z[i];
  }
  e.count = o.n;
  return e;
}

}  // namespace

// Overlaps are looked for with a slack a hundredth of kInside: a polygon
// taken as clear of a lone one may reach that far into it, still well short
// of a point kInside inside.
void LonePolygons::Mark(const dtNavMesh* mesh) {
  mesh_ = mesh;
  lone_.clear();
  if (!mesh) return;
  constexpr float kSlack = kInside * 0.01f;
  std::vector<Outline> all;
  lone_.resize(static_cast<size_t>(mesh->getMaxTiles()));
  for (int t = 0; t < mesh->getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh->getTile(t);
    if (!tile || !tile->header) continue;
    lone_[static_cast<size_t>(t)].assign(static_cast<size_t>(tile->header->polyCount), Edges{});
    for (int i = 0; i < tile->header->polyCount; ++i)
      if (tile->polys[i].getType() == DT_POLYTYPE_GROUND && tile->polys[i].vertCount >= 3)
        all.push_back(outlineOf(*tile, t, i));
  }
  // A sweep along x: each polygon against those starting before it ends.
  std::sort(all.begin(), all.end(), [](const Outline& p, const Outline& q) { return p.minX < q.minX; });
  std::vector<bool> crowded(all.size(), false);
  for (size_t a = 0; a < all.size(); ++a)
    for (size_t b = a + 1; b < all.size() && all[b].minX + kSlack < all[a].maxX; ++b) {
      const Outline& p = all[a];
      const Outline& q = all[b];
      if (p.maxZ <= q.minZ + kSlack || q.maxZ <= p.minZ + kSlack) continue;
      if (separatedBy(p, q, kSlack) || separatedBy(q, p, kSlack)) continue;
      crowded[a] = crowded[b] = true;
    }
  for (size_t a = 0; a < all.size(); ++a)
    if (!crowded[a]) lone_[static_cast<size_t>(all[a].tile)][static_cast<size_t>(all[a].index)] = edgesOf(all[a]);
}

bool LonePolygons::WellInside(dtPolyRef ref, const float* p) const {
  if (!mesh_ || ref == 0) return false;
  unsigned int salt, t, index;
  mesh_->decodePolyId(ref, salt, t, index);
  if (t >= lone_.size() || index >= lone_[t].size()) return false;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(mesh_->getTileAndPolyByRef(ref, &tile, &poly))) return false;  // a stale reference
  const Edges& e = lone_[t][index];
  if (e.count == 0) return false;
  // The unit normals' rounding is far below kInside.
  for (int i = 0; i < e.count; ++i)
    if (!(e.nx[i] * p[0] + e.nz[i] * p[2] - e.c[i] > kInside)) return false;
  return true;
}

}  // namespace eng
