#pragma once
// Recast build of a single-tile navigation mesh from boxes.
//
// Walkable boxes give ground: every face flatter than agentMaxSlope can be
// walked on. Other boxes are obstacles: they fill space (and carve the mesh
// around them) but are never walked on. The mesh keeps agentRadius clear of
// every edge and obstacle.
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

struct NavBox {
  Vector3 center;
  Vector3 halfExtents;
  Quaternion rotation = Quaternion::identity();
  bool walkable = true;
};

struct NavMeshSettings {
  float cellSize = 0.25f;
  float cellHeight = 0.2f;
  float agentHeight = 2.0f;
  float agentRadius = 0.5f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;  // degrees
  friend bool operator==(const NavMeshSettings&, const NavMeshSettings&) = default;
};

// The Detour tile data of the mesh, or empty with `error` set when nothing
// walkable was found or a build step failed.
std::vector<unsigned char> BuildNavMeshData(const std::vector<NavBox>& boxes, const NavMeshSettings& settings,
                                            std::string& error);

}  // namespace eng
