#pragma once
// Every frame sets the follow height and distance of the vehicle camera
// controller on the object tagged "MainCamera".
#include "engine/core/Component.h"

class cameraHeight : public eng::Component {
  ENG_COMPONENT(cameraHeight)
 public:
  // Scene-editor fields.
  float cameraHeightValue = 0.0f;
  float camdistance = 0.0f;

  void Update() override;
};
