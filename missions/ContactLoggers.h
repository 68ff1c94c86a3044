#pragma once
// Components that only write contacts to the log.
// - ColissionExit: on contact "b<own name> and <other collider's name>"; when
//   it ends "a<own name> and <other> are no longer colliding".
// - testgetcollidername: on contact "nameee=<other object's name>".
#include "engine/core/Component.h"

class ColissionExit : public eng::Component {
  ENG_COMPONENT(ColissionExit)
 public:
  void OnCollisionEnter(const eng::Collision& collision) override;
  void OnCollisionExit(const eng::Collision& collision) override;
};

class testgetcollidername : public eng::Component {
  ENG_COMPONENT(testgetcollidername)
 public:
  void OnCollisionEnter(const eng::Collision& collision) override;
};
