#pragma once
// Seam for engine modules that keep their own world (physics, navigation).
// A module is created on first use through World::System<T>() and called in
// the frame at fixed points.
#include <cstdint>

namespace eng {

class GameObject;

// What changed on an object, for modules that cache what they read of it.
enum class ObjectChange : uint8_t {
  Receivers,  // a component with contact or trigger callbacks went live or stopped
  Destroyed,  // the object, or one of its components, is being destroyed
  Active,     // active in the hierarchy switched
  Name,
  Tag,
  Layer,
};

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
  // At once, as the change is made (also inside callbacks and during a
  // step's dispatch), once per object and change.
  virtual void ObjectChanged(GameObject& /*object*/, ObjectChange /*what*/) {}
};

}  // namespace eng
