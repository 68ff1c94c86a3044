#pragma once
// The Box2D world of one eng::World: World::Get().System<Physics2DWorld>().
// Colliders follow their transforms: checked each physics step and before
// every raycast (a transform moved by game code is seen at once).
#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace eng {

class World;
class Collider2D;

class Physics2DWorld : public WorldSystem {
 public:
  explicit Physics2DWorld(World& world);
  ~Physics2DWorld() override;

  void PhysicsStep(float fixedDeltaTime) override;

  RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                       bool includeTriggers);
  int colliderCount() const;

 private:
  friend class Collider2D;
  struct Impl;
  void Add(Collider2D& c);
  void Remove(Collider2D& c);
  void ShapeChanged(Collider2D& c);

  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
