#pragma once
// Per-world sound output: the global volume and pause switch game code sets
// through AudioListener, and the count of live listeners. Both settings keep
// their values across scene loads (they belong to the world, not a scene).
//
// A play is heard when the output is not paused, the volume is above 0, and a
// listener is live. A world in which no listener was ever live (a test scene
// without a camera) hears every play; once one was, switching the last live
// listener off (or loading a scene without one) silences the game.
#include "engine/core/WorldSystem.h"

namespace eng {

class World;

class AudioOutput : public WorldSystem {
 public:
  explicit AudioOutput(World&) {}

  float volume() const { return volume_; }
  // Clamped to 0..1; a value that is not a number reads as 0.
  void setVolume(float v) { volume_ = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
  bool paused() const { return paused_; }
  void setPaused(bool on) { paused_ = on; }

  void ListenerOn() {
    ++live_;
    everLive_ = true;
  }
  void ListenerOff() { --live_; }
  int liveListeners() const { return live_; }

  bool audible() const { return !paused_ && volume_ > 0.0f && (live_ > 0 || !everLive_); }

 private:
  float volume_ = 1.0f;
  bool paused_ = false;
  int live_ = 0;
  bool everLive_ = false;
};

}  // namespace eng
