#pragma once
// Distance culling of one track object. At its start the show distance
// becomes 120 (whatever the scene set) and the object's own renderer is
// switched off; then every frame that renderer is on while the runner body
// (tagged "Player") is within the show distance, inclusive, and off beyond
// it. Children's renderers, colliders and components are left alone; an
// object without a renderer is left alone, and so is the renderer while no
// runner body is in the scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class Objectscontroller : public eng::Component {
  ENG_COMPONENT_NO_OPS(Objectscontroller, eng::Component)
 public:
  float Pdistance = 100;

  void Start() override;
  void Update() override;

 private:
  eng::Ref<eng::Renderer> renderer_;  // the own object's, taken at the start
};
