#pragma once
// Stand-in screens of the first build: a start-up scene that goes on to the
// next build index, and a menu whose Play button loads a level.
#include <string>

#include "engine/core/Component.h"

namespace scenes {

class SceneForwarder : public eng::Component {
  ENG_COMPONENT(SceneForwarder)
 public:
  int targetIndex = 1;
  void Start() override;
};

class MenuPlaceholder : public eng::Component {
  ENG_COMPONENT(MenuPlaceholder)
 public:
  std::string levelScene = "Level1";
  void Play();
};

}  // namespace scenes
