#pragma once
// Per-world list of live cameras, kept in creation order so Camera::main()
// needs no scene search.
#include <vector>

#include "engine/core/WorldSystem.h"

namespace eng {

class Camera;
class World;

class CameraRegistry : public WorldSystem {
 public:
  explicit CameraRegistry(World&) {}
  void Add(Camera& camera);
  void Remove(Camera& camera);
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  std::vector<Camera*> cameras_;
};

}  // namespace eng
