#pragma once
// Strike and transformation flags on the animator of its own object.
#include "engine/core/Component.h"

class AttackAnimation : public eng::Component {
  ENG_COMPONENT(AttackAnimation)
 public:
  void Attack();              // "trans" on
  void AttackStop();          // "trans" off
  void Transformation();      // "Transformation" on
  void TransformationStop();  // "Transformation" off

 private:
  void set(const char* flag, bool on);
};
