#pragma once
// The scene's ears, usually on the main camera. Nothing is heard: whether a
// play would be heard is recorded with it (AudioPlay::muted, and " (muted)"
// in its trace line). The rules are AudioOutput's: a play is muted while
// AudioListener::pause is on, while AudioListener::volume is 0, or while no
// listener is live in a world that had one live (so switching the camera's
// listener off mutes the game, and switching it on again unmutes it).
// volume and pause are the current world's and survive scene loads.
#include "engine/core/Component.h"

namespace eng {

class AudioListener : public Component {
  ENG_COMPONENT(AudioListener)

 public:
  static float volume();
  // Clamped to 0..1.
  static void setVolume(float v);
  static bool pause();
  static void setPause(bool on);
  // Whether a play now would be heard (a source's own mute aside).
  static bool audible();

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;
};

}  // namespace eng
