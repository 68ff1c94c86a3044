#pragma once
// Per-world navigation: the scene's navigation mesh and the Detour crowd that
// moves its agents (World::System<NavWorld>()).
//
// - SceneStarted builds the mesh from the scene's static colliders: those
//   under a NavWalkable are ground, other solid static colliders obstacles
//   (boxes as they are, spheres and capsules by their bounds). Agents
//   already in the scene are placed on the new mesh.
// - SceneUnloading drops the mesh.
// - FrameUpdate (after the Update callbacks, scaled time) moves the agents
//   and writes their objects' poses. A frame time of 0 moves nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuilder.h"

namespace eng {

class NavAgent;
class World;

class NavWorld : public WorldSystem {
 public:
  explicit NavWorld(World& world);
  ~NavWorld() override;

  // Used by the next build.
  NavMeshSettings settings;

  void SceneStarted() override { Build(); }
  void SceneUnloading() override { Clear(); }
  void FrameUpdate(float deltaTime) override;

  // Rebuilds from the scene's colliders; false (and a log line) when there
  // is no walkable ground, leaving no mesh. A build from the very boxes and
  // settings of the last successful one (a level played again) reuses its
  // mesh data.
  bool Build();
  bool BuildFromBoxes(const std::vector<NavBox>& boxes);
  void Clear();

  bool hasMesh() const;
  int polygonCount() const;
  const std::string& lastError() const { return lastError_; }
  // The mesh point nearest to p within `range` on each axis.
  bool SamplePosition(const Vector3& p, float range, Vector3& hit) const;
  int agentCount() const { return static_cast<int>(agents_.size()); }

  // Agents call these.
  void Register(NavAgent& agent);
  void Unregister(NavAgent& agent);
  bool RequestDestination(NavAgent& agent);
  void Place(NavAgent& agent);

 private:
  struct Impl;
  void placeAll();
  void moveStraight(NavAgent& agent, float dt);
  void readBack(NavAgent& agent, float dt);
  void drive(NavAgent& agent);

  World& world_;
  std::unique_ptr<Impl> impl_;
  std::vector<NavAgent*> agents_;
  std::string lastError_;
  // The last successful build's input and mesh data.
  std::vector<NavBox> builtFrom_;
  NavMeshSettings builtWith_;
  std::vector<unsigned char> built_;
};

}  // namespace eng
