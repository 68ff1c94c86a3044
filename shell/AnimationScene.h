#pragma once
// The level cut-scene of the scene "AnimationScene": when the car reaches its
// point the view goes to the car's own "ActionCamera"; Play (called when the
// car has finished its path) shows the loading screen and loads the level
// chosen in the level list, or build index 1 when none was chosen.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AnimationScene : public eng::Component {
  ENG_COMPONENT(AnimationScene)
 public:
  static constexpr float kReachDistance = 0.5f;

  eng::Ref<eng::GameObject> LoadingScreen, CarReachPoint, Car;

  void Update() override;
  void Play();
};
