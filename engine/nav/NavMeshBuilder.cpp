/*
 * Turns boxes into Detour tile data: AddBox appends each box's triangles and area marks to one
 * shared Triangles, then BuildNavMeshData voxelises them with Recast, filters and erodes the
 * walkable space, and traces what remains into polygons for Detour to pack. Each stage reads the
 * output of earlier ones, so their order is fixed. A failed stage sets error and returns an empty
 * vector, and the owning pointers free the intermediate results.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace eng {
namespace {

struct Triangles {
  std::vector<float> verts;
  std::vector<int> tris;
  // One entry per triangle; 0 is Recast's null area, which fills space but is not ground.
  std::vector<unsigned char> areas;
};

// Twelve triangles per box, each wound so its normal points out of the box
// (Recast reads a face as walkable by its normal).
void AddBox(const NavBox& box, const NavMeshSettings& s, Triangles& out) {
  const int base = static_cast<int>(out.verts.size() / 3);
  Vector3 corners[8];
  // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 (binary 101) is +x, -y, +z.
  for (int i = 0; i < 8; ++i) {
    const Vector3 local{(i & 1) ? box.halfExtents.x : -box.halfExtents.x,
                        (i & 2) ? box.halfExtents.y : -box.halfExtents.y,
                        (i & 4) ? box.halfExtents.z : -box.halfExtents.z};
    corners[i] = box.center + box.rotation * local;
    out.verts.insert(out.verts.end(), {corners[i].x, corners[i].y, corners[i].z});
  }
  // Corners run around each face's rim, so splitting along the first-to-third diagonal covers it.
  // Winding is not consistent here; the flip below settles it.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  const size_t firstTri = out.tris.size() / 3;
  for (const auto& f : kFaces) {
    const Vector3 faceCenter = (corners[f[0]] + corners[f[1]] + corners[f[2]] + corners[f[3]]) * 0.25f;
    const Vector3 outward = faceCenter - box.center;
    for (const auto& t : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
      const Vector3 e0 = corners[t[1]] - corners[t[0]];
      const Vector3 e1 = corners[t[2]] - corners[t[0]];
      // Recast's normal is e0 x e1 in right-handed terms.
      const Vector3 n{e0.y * e1.z - e0.z * e1.y, e0.z * e1.x - e0.x * e1.z, e0.x * e1.y - e0.y * e1.x};
      // For the -x face of a box with half extents 1, triangle 0, 2, 6 gives n = (4, 0, 0) against
      // outward (-1, 0, 0); the dot product is -4, so it is stored as 0, 6, 2.
      const bool flip = Vector3::Dot(n, outward) < 0.0f;
      out.tris.insert(out.tris.end(), {base + t[0], base + (flip ? t[2] : t[1]), base + (flip ? t[1] : t[2])});
    }
  }
  const int count = 12;
  // New triangles start as null area, and marking raises just those flat enough. Only this box's
  // twelve are passed, so obstacles keep 0; the vertex array is passed whole because indices count
  // from its start.
  out.areas.resize(firstTri + count, 0);
  if (box.walkable) {
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, s.agentMaxSlope, out.verts.data(), static_cast<int>(out.verts.size() / 3),
                            out.tris.data() + firstTri * 3, count, out.areas.data() + firstTri);
  }
}

template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Deleter<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Deleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Deleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Deleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, Deleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

}  // namespace

std::vector<unsigned char> BuildNavMeshData(const std::vector<NavBox>& boxes, const NavMeshSettings& s,
                                            std::string& error) {
  error.clear();
  Triangles geo;
  bool anyWalkable = false;
  for (const NavBox& b : boxes) {
    AddBox(b, s, geo);
    anyWalkable = anyWalkable || b.walkable;
  }
  // Also covers an empty box list, before rcCalcBounds reads the first vertex.
  if (!anyWalkable) {
    error = "no walkable geometry";
    return {};
  }

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Recast wants whole cells, so rounding goes to the strict side: height and radius up, climb
  // down. With cellHeight 0.2, a climb of 0.5 becomes 2 cells, or 0.4.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region areas count cells: at cellSize 0.25, 64 cells are 4 square units and 400 are 25.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  // Detour's DT_VERTS_PER_POLYGON is 6, and it rejects tiles with more.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = 6.0f * cfg.cs;
  cfg.detailSampleMaxError = 1.0f * cfg.ch;
  const int nverts = static_cast<int>(geo.verts.size() / 3);
  const int ntris = static_cast<int>(geo.tris.size() / 3);
  rcCalcBounds(geo.verts.data(), nverts, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  auto fail = [&error](const char* step) {
    error = std::string("navigation mesh build failed at ") + step;
    return std::vector<unsigned char>{};
  };
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("heightfield");
  if (!rcRasterizeTriangles(&ctx, geo.verts.data(), nverts, geo.tris.data(), geo.areas.data(), ntris, *solid,
                            cfg.walkableClimb))
    return fail("rasterize");
  // This can make a span walkable when its top is within climb of walkable ground beneath it, so
  // it runs before the ledge filter, whose removals it could undo.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Compact chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return fail("compact heightfield");
  solid.reset();
  // Eroding first makes the regions, and so the polygons, stop walkableRadius cells short of edges
  // and obstacles.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("erode");
  if (!rcBuildDistanceField(&ctx, *chf)) return fail("distance field");
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");

  Contours cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return fail("contours");
  PolyMesh pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("polygons");
  DetailMesh dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return fail("detail mesh");
  // Every step can succeed and still leave nothing, for instance when erosion consumes a narrow
  // floor.
  if (pmesh->npolys == 0) {
    error = "no walkable area left after the build";
    return {};
  }
  // Detour's default filter accepts polygons sharing a flag bit with its include mask; with flags
  // left at 0, queries would find none.
  for (int i = 0; i < pmesh->npolys; ++i)
    pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // These are world units, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  // Mesh vertices are grid coordinates from this origin: x = 10 at cs 0.25 lies 2.5 past bmin.x.
  std::memcpy(params.bmin, pmesh->bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, pmesh->bmax, sizeof(params.bmax));
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return fail("detour data");
  // The bytes are copied so the caller owns a plain vector; Detour's buffer must go back through
  // dtFree.
  std::vector<unsigned char> blob(data, data + size);
  dtFree(data);
  return blob;
}

}  // namespace eng
