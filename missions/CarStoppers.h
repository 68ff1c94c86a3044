#pragma once
// Stoppers of path-following cars.
// - carstop (a trigger): the car "CarEmty" entering logs "collide car" and
//   stops for good: path follower off, body stopped and frozen.
// - CollisionStopper: a contact with "Player" logs "collision detected" and
//   switches off the path follower of `Car`.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class carstop : public eng::Component {
  ENG_COMPONENT(carstop)
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

class CollisionStopper : public eng::Component {
  ENG_COMPONENT(CollisionStopper)
 public:
  eng::Ref<eng::GameObject> Car;

  void OnCollisionEnter(const eng::Collision& collision) override;
};
