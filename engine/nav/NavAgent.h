#pragma once
// Navigation agent: walks its object to a destination over the scene's
// navigation mesh (a Detour crowd kept by NavWorld), in scaled time, after
// the frame's Update callbacks. Its object's position (and, with
// updateRotation, its heading) follows the agent.
//
// - An agent that has no mesh under it (no mesh in the scene, or placed off
//   it) moves in a straight line toward its destination at `speed`.
// - Arrival: within stoppingDistance (or 0.05 when that is smaller) of the
//   end of its path the agent lets go of the target and brakes at its
//   acceleration; destination and hasPath stay.
// - isStopped holds the agent (it brakes at its acceleration) and keeps its
//   path; clearing it walks on.
// - Switched off or deactivated, the agent leaves the crowd at once (it stops
//   dead) and keeps its destination; switched on again it is placed where
//   its object stands and walks on to that destination.
// - Moving the object by its transform (or Warp) places the agent there;
//   turning it only does not.
// - A rigid body on the agent's object is driven while the agent is on: it
//   moves as a kinematic body that follows the agent, at the agent's
//   velocity (it still meets triggers and pushes dynamic bodies). Switched
//   off or removed, the agent hands the body back its own dynamics with the
//   agent's last velocity. A body added after the agent is taken over the
//   first time it moves the object.
// - Field changes (speed, acceleration, radius, ...) take effect next frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {

class NavWorld;
class Rigidbody;

class NavAgent : public Component {
  ENG_COMPONENT(NavAgent)
 public:
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 120.0f;  // degrees per second
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  // Height of the object's origin above the mesh surface.
  float baseOffset = 0.0f;
  bool updateRotation = true;

  // False when the destination is not finite, or no mesh point lies near it
  // (the old path is dropped then). A switched-off agent keeps the
  // destination for when it comes back on and returns false.
  bool SetDestination(const Vector3& target);
  const Vector3& destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  void ResetPath();

  bool isStopped() const { return stopped_; }
  void setIsStopped(bool on) { stopped_ = on; }

  // Distance left along the path (straight line without a mesh); 0 without
  // a destination. Valid after the frame's navigation update.
  float remainingDistance() const { return remaining_; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return pending_; }
  bool isOnNavMesh() const { return link_.crowd >= 0; }
  Vector3 velocity() const { return velocity_; }

  // Places the agent (and its object) at p; false when p is not finite.
  bool Warp(const Vector3& p);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  friend class NavWorld;
  // Navigation bookkeeping; copies start unregistered.
  struct Link {
    NavWorld* world = nullptr;
    int slot = -1;   // index in the world's agent list
    int crowd = -1;  // Detour crowd index, -1 when moving without a mesh
    uint64_t version = 0;  // transform version after the last write
    Vector3 placedAt;      // position after the last write
    Ref<Rigidbody> body;   // the driven body on the object, if any
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) { return *this; }
  };

  Vector3 destination_;
  Vector3 target_;  // the mesh point walked to
  Vector3 velocity_;
  float remaining_ = 0.0f;
  bool hasDestination_ = false;
  bool hasPath_ = false;
  bool pending_ = false;
  bool stopped_ = false;
  bool arrived_ = false;
  Link link_;
};

}  // namespace eng
