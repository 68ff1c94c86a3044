#pragma once
// The checkpoint gate list, on the object tagged "MainCamera" (which also
// carries the audio source it plays through).
// - Start: `currentcheckpoint` = 0 and the first gate switched on (the others
//   stay as the scene has them; with no gates none is switched).
// - updatecheckpoint: when `currentcheckpoint` is below the gate count, that
//   gate is switched on, every other off, and `checkpointsound` plays once;
//   when it equals the count, logs "sucess" and plays the sound, leaving the
//   gates; above, nothing. Nothing in the game raises `currentcheckpoint`.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class CheckpointController : public eng::Component {
  ENG_COMPONENT(CheckpointController)
 public:
  // Scene-editor fields.
  std::vector<eng::Ref<eng::GameObject>> checkpoints;
  eng::AudioClip checkpointsound;

  // Program static: the index of the gate to show.
  static inline eng::Static<int> currentcheckpoint{0};

  void Start() override;
  void updatecheckpoint();

 private:
  void playSound();
};
