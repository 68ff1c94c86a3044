#pragma once
// Rewarded-video button: plays the video and preloads the next one. Watching
// it grants nothing.
#include "engine/core/Component.h"

class SHow_Rvdo : public eng::Component {
  ENG_COMPONENT(SHow_Rvdo)
 public:
  void Show_video();
};
