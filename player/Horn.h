#pragma once
// A horn the player sounds by tapping a car. Every frame a ray goes from the
// main camera through the pointer; on the frame the primary pointer button
// goes down over a collider, that collider's object name is logged, and when
// it is the name of `horn` the audio source on this object plays `Pahn`
// once. No camera, no hit or no press: nothing happens.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Horn : public eng::Component {
  ENG_COMPONENT(Horn)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> horn;
  eng::AudioClip Pahn;

  void Update() override;
};
