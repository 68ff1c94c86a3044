#pragma once
// On every collision contact, plays `clip` once on its own audio source.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class FinishLine : public eng::Component {
  ENG_COMPONENT(FinishLine)
 public:
  eng::AudioClip clip;
  void OnCollisionEnter(const eng::Collision& collision) override;
};
