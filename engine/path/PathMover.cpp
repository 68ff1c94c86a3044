#include "engine/path/PathMover.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace eng {

const ClassInfo& PathMover::StaticClass() {
  static const ClassInfo info("PathMover",
                              {Op("StartMove", &PathMover::StartMove), Op("Stop", &PathMover::Stop),
                               Op("Pause", &PathMover::Pause), Op("Resume", &PathMover::Resume),
                               Op("ChangeSpeed", &PathMover::ChangeSpeed)},
                              &Component::StaticClass());
  return info;
}

void PathMover::Start() {
  if (startOnLoad) StartMove();
}

void PathMover::StartMove() {
  waypoints_.clear();
  if (Transform* p = path.get()) {
    for (const Transform* child : p->children()) waypoints_.push_back(child->position());
  } else {
    waypoints_ = points;
  }
  paused_ = false;
  finished_ = false;
  if (waypoints_.empty()) {
    moving_ = false;
    current_ = -1;
    return;
  }
  moving_ = true;
  current_ = 0;
  if (!moveToPath) arrive();
}

void PathMover::Stop() {
  moving_ = false;
  paused_ = false;
}

// Reached waypoint current_: pick the next one or end the walk.
void PathMover::arrive() {
  transform().setPosition(waypoints_[current_]);
  const int last = static_cast<int>(waypoints_.size()) - 1;
  if (current_ < last) {
    ++current_;
  } else if (loopType == PathLoop::Loop && last > 0) {
    current_ = 0;
  } else {
    moving_ = false;
    finished_ = true;
  }
}

void PathMover::Update() {
  if (!moving_ || paused_) return;
  float step = speed * Time::deltaTime();
  // Several short segments may be passed in one frame; a Loop over a single
  // point position never advances, so the walk is bounded by the list size.
  for (size_t guard = 0; moving_ && step > 0.0f && guard <= waypoints_.size(); ++guard) {
    const Vector3 here = transform().position();
    const Vector3 goal = waypoints_[current_];
    const float dist = Vector3::Distance(here, goal);
    if (orientToPath && dist > 1e-4f) transform().setRotation(Quaternion::LookRotation(goal - here));
    if (dist > step) {
      transform().setPosition(Vector3::MoveTowards(here, goal, step));
      return;
    }
    step -= dist;
    arrive();
  }
}

}  // namespace eng
