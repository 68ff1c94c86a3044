#pragma once
// The waypoint mover of the shooting levels and of the level cut-scene.
//
// Start: time scale 1, TimeController::isAttackMode false, pointCount 0; in
// the scene "AnimationScene" it sets startmission_qx08::isMissionStarted
// (nothing else does); the children of MovingPoints, in order, are the
// waypoints (read once).
// Every frame, in this order:
// 1. Cut-scene car (tag "AnimatedCar"): at pointCount 2 `Explosion` shows, at
//    3 the SmoothFollow of the object named "MainCamera" goes on; each of its
//    direct children tagged "AnimatedGangester" found inactive counts once
//    (it is retagged "Untagged"); when the count reaches maxGangesterRide the
//    car moves.
// 2. target = waypoint pointCount.
// 3. While moving, a waypoint nearer than 0.5 (strictly) is passed.
// 4. At the path's end (pointCount == waypoint count, so a mover without
//    waypoints is always there): "opponent" stops and shows its children 3
//    and 4; "AnimatedGangester" hides itself; "AnimatedCar" with waypoints
//    calls AnimationScene::Play on "MainCamera" (a car without waypoints does
//    not); pointCount returns to 0 (other movers loop); with an
//    EnemyController, a dead enemy hides its gun, a live "gangester" stops,
//    cross-fades to "shoot", switches on its Lookat and shows its gun.
// 5. While moving and isMissionStarted: turn towards target (slerp, frame
//    time x damping) and step towards it by at most moveSpeed x frame time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class MoveTowards : public eng::Component {
  ENG_COMPONENT(MoveTowards)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Transform> MovingPoints;
  float moveSpeed = 5.0f;
  float damping = 6.0f;
  bool isMove = false;
  int maxGangesterRide = 0;
  eng::Ref<eng::GameObject> Explosion;

  // Run-time state.
  int pointCount = 0;
  eng::Ref<eng::Transform> target;
  float distance = 0.0f;
  int unActiveChildObjects = 0;

  void Start() override;
  void Update() override;

  int waypointCount() const { return static_cast<int>(points_.size()); }

 private:
  void rideAlong();
  void pathEnd();
  std::vector<eng::Ref<eng::Transform>> points_;
};

// A gunman's gun: the first child of the first child of his first child;
// null when the chain is not there.
eng::GameObject* GunmanGun(const eng::GameObject& gunman);
