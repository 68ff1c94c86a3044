#pragma once
// Stand-in start-up screen: goes on to another build index when it starts.
#include <string>

#include "engine/core/Component.h"

namespace scenes {

class SceneForwarder : public eng::Component {
  ENG_COMPONENT(SceneForwarder)
 public:
  int targetIndex = 1;
  void Start() override;
};

}  // namespace scenes
