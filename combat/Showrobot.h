#pragma once
// How many enemy robots a scene shows. When the scene starts, by the loaded
// build index: 3 switches on `enemyrobot1`, 4 the first two, and so on up to
// 8, which switches on all six; any other index switches on none. A missing
// robot stops the rest.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Showrobot : public eng::Component {
  ENG_COMPONENT(Showrobot)
 public:
  // Scene-editor fields (the robots, off in the scene).
  eng::Ref<eng::GameObject> enemyrobot1, enemyrobot2, enemyrobot3, enemyrobot4, enemyrobot5, enemyrobot6;

  void Start() override;

  // Robots shown at a build index.
  static int CountFor(int buildIndex);
};
