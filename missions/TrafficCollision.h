#pragma once
// A traffic car on its waypoint path (the platform's PathMover on the same
// object); this only pauses and resumes that mover.
// - Scene start: `once` true.
// - Every frame a 6-unit probe ray goes from the car along its world forward
//   (rays' default layers): a hit tagged "traffic" or "car" pauses the car
//   (tyres still); any other hit sets `once` and resumes it; no hit resumes
//   it only while `once`. Each resume turns every tyre 12 degrees about its
//   local X (per frame, not per second).
// - A collision with a collider tagged "car" or "traffic" logs the other's
//   name, pauses the car, clears `once` and 6 s later resumes it, turns the
//   tyres once and sets `once` again (each bump starts its own wait).
// A car without a path mover only turns its tyres.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCache.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/path/PathMover.h"
#include "engine/physics/RaycastHit.h"

class TrafficCollision : public eng::Component {
  ENG_COMPONENT(TrafficCollision)
 public:
  // Scene-editor fields.
  std::vector<eng::Ref<eng::Transform>> tyres;
  // Run-time state.
  bool once = true;
  eng::RaycastHit hit;
  eng::Vector3 fwd;

  static constexpr float kProbe = 6.0f;
  static constexpr float kTyreStep = 12.0f;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  void pause();
  void resume();
  eng::Routine bumpWait();
  eng::ComponentCache<eng::PathMover> mover_;
};
