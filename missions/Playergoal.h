#pragma once
// Takes its navigation agent when it starts and, every frame, sends it to
// the shared static `goal`. Nothing sets `goal`, so while it is empty the
// component does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"

class Playergoal : public eng::Component {
  ENG_COMPONENT(Playergoal)
 public:
  // Program static.
  static inline eng::Static<eng::Ref<eng::Transform>> goal{};
  // Run-time state.
  eng::Ref<eng::NavAgent> agent;

  void Start() override;
  void Update() override;
};
