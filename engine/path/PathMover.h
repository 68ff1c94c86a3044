#pragma once
// Waypoint path mover: walks its object along a list of points at a set
// speed in scaled time, one Update at a time.
//
// - The waypoints are the direct children of `path` (read by StartMove, in
//   order) or, without a path, the `points` list.
// - StartMove: from waypoint 0. With moveToPath the object first walks from
//   where it stands to waypoint 0; otherwise it is placed on waypoint 0.
// - Loop type Once stops on the last waypoint; Loop walks on from the last
//   waypoint back to the first and around again.
// - Stop ends the walk (the object stays where it is; the next StartMove
//   starts over). Pause holds the walk, Resume carries on from the same spot.
//   Switching the component off holds it too (no Update).
// - currentPoint is the index of the waypoint being walked to (the last one
//   once a Once walk ended); -1 before the first StartMove.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace eng {

enum class PathLoop { Once, Loop };

class PathMover : public Component {
  ENG_COMPONENT(PathMover)
 public:
  Ref<Transform> path;
  std::vector<Vector3> points;
  float speed = 5.0f;
  PathLoop loopType = PathLoop::Once;
  bool startOnLoad = false;
  bool moveToPath = false;
  // Turn the object to face the way it walks.
  bool orientToPath = false;

  void Start() override;
  void Update() override;

  void SetPath(Transform* newPath) { path = newPath; }
  void StartMove();
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  void ChangeSpeed(float newSpeed) { speed = newSpeed; }

  bool moving() const { return moving_; }
  bool paused() const { return paused_; }
  // True once a Once walk reached its last waypoint (until the next StartMove).
  bool finished() const { return finished_; }
  int currentPoint() const { return current_; }
  // The waypoints of the current walk, as read by StartMove.
  const std::vector<Vector3>& waypoints() const { return waypoints_; }

 private:
  void arrive();

  std::vector<Vector3> waypoints_;
  int current_ = -1;
  bool moving_ = false;
  bool paused_ = false;
  bool finished_ = false;
};

}  // namespace eng
