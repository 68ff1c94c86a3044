/*
 * Drives an object along the children of a path object, starting over after the last. Start
 * collects the waypoints; each Update moves toward the current one unless blocked, then advances
 * the counter on arrival.
 */
#include "missions/CharterScript.h"

#include "combat/FaceTarget.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(WaypointFollower, eng::Component)
ENG_NO_OPERATIONS(CharterScript, WaypointFollower)
ENG_NO_OPERATIONS(Charter2, WaypointFollower)

void WaypointFollower::Start() {
  Targets.clear();
  if (eng::GameObject* path = pathsGiven.get())
    for (eng::Transform* child : path->transform().children()) Targets.emplace_back(&child->gameObject());
  counter = 0;
}

void WaypointFollower::Update() {
  eng::Transform& self = transform();
  hit = {};
  // A hit on that surface skips only this frame; the ray is cast again next Update, so the object
  // moves on once it is clear.
  if (eng::Physics::Raycast(self.position() + frontoffSets, self.forward(), hit, kProbeLength) && hit.gameObject &&
      hit.gameObject->name() == "pasted__polySurface1")
    return;
  if (isCollideWithPoliceCar) return;
  if (counter < 0 || counter >= static_cast<int>(Targets.size())) return;
  eng::GameObject* waypoint = Targets[static_cast<size_t>(counter)].get();
  if (!waypoint) return;
  const eng::Vector3 point = waypoint->transform().position();
  self.setPosition(eng::Vector3::MoveTowards(self.position(), point, speed * eng::Time::deltaTime()));
  FaceTargetFlat(self, point);
  const float distance = eng::Vector3::Distance(self.position(), point);
  if (distance < kReach && !isComplete) {
    if (counter == static_cast<int>(Targets.size()) - 1)
      isComplete = true;
    else
      ++counter;
    return;
  }
  // Runs on a later Update than the one that reached the last waypoint, as the branch above
  // returns: with three waypoints counter goes 0, 1, 2, then 0.
  if (isComplete && distance < kReach) {
    isComplete = false;
    counter = 0;
  }
}
