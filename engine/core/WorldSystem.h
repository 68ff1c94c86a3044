#pragma once
// Seam for engine modules that keep their own world (physics, navigation).
// A module is created on first use through World::System<T>() and called in
// the frame at fixed points.
namespace eng {

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Step 3: once per physics step, after the physics-step callbacks.
  // Simulate and raise contact and trigger callbacks here.
  virtual void PhysicsStep(float /*fixedDeltaTime*/) {}
  // Step 4, after the update callbacks: scaled frame time.
  virtual void FrameUpdate(float /*deltaTime*/) {}
  // After a scene's objects were created and awoken.
  virtual void SceneStarted() {}
  // Before a scene's objects are destroyed.
  virtual void SceneUnloading() {}
};

}  // namespace eng
