#pragma once
// The dog display of a dog scene: shows the dog saved as "dogSelection".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Car_Selection : public eng::Component {
  ENG_COMPONENT(Car_Selection)
 public:
  eng::Ref<eng::GameObject> D1, D2, D3, D4;

  // A saved value outside 0..3 leaves the dogs as the scene has them.
  void Start() override;
};
