#pragma once
// Waypoint path follower (`CharterScript`, and its copy `Charter2`). When it starts, `Targets` takes the children of
// `pathsGiven` in child order and `counter` is 0. Every frame while enabled:
// - A probe ray of 6 units from position + `frontoffSets` (world axes) along
//   the object's forward: when its first hit is an object named
//   "pasted__polySurface1" the follower holds still this frame.
// - Otherwise, unless `isCollideWithPoliceCar`, it moves straight towards
//   waypoint `counter` by at most `speed` x frame time, turns about the
//   vertical to face it, and within 0.1 of it advances: the last waypoint
//   sets `isComplete` for one frame, after which `counter` returns to 0 (a
//   closed loop). `counter` and `isComplete` survive switching off.
// - No waypoints: it stays still. A waypoint that is gone holds it still.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class WaypointFollower : public eng::Component {
 public:
  static const eng::ClassInfo& StaticClass();
  // Scene-editor fields.
  float speed = 0.0f;
  eng::Ref<eng::GameObject> pathsGiven;
  eng::Vector3 frontoffSets;
  bool isCollideWithPoliceCar = false;

  // Run-time state.
  std::vector<eng::Ref<eng::GameObject>> Targets;
  int counter = 0;
  bool isComplete = false;
  eng::RaycastHit hit;

  void Start() override;
  void Update() override;

  static constexpr float kProbeLength = 6.0f;
  static constexpr float kReach = 0.1f;
};

class CharterScript : public WaypointFollower {
  ENG_COMPONENT(CharterScript)
};

// A copy of the follower that some scenes carry; nothing refers to it.
class Charter2 : public WaypointFollower {
  ENG_COMPONENT(Charter2)
};
