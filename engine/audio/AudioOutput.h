#pragma once
// Per-world sound output: the global volume and pause switch game code sets
// through AudioListener, and the count of live listeners. Both settings keep
// their values across scene loads (they belong to the world, not a scene).
//
// A play is heard when the output is not paused, the volume is above 0, and a
// listener is live. A world in which no listener was ever live (a test scene
// without a camera) hears every play; once one was, switching the last live
// listener off (or loading a scene without one) silences the game.
//
// It also keeps the play records' room of sources that ended (see
// AudioSource) and lends it to sources that play for the first time.
#include <utility>
#include <vector>

#include "engine/audio/AudioPlay.h"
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

  // A kept room, or an empty list when none is kept.
  std::vector<AudioPlay> LendRoom() {
    if (rooms_.empty()) return {};
    std::vector<AudioPlay> room = std::move(rooms_.back());
    rooms_.pop_back();
    return room;
  }
  void KeepRoom(std::vector<AudioPlay>&& room) {
    if (room.capacity() > 0) rooms_.push_back(std::move(room));
  }

 private:
  std::vector<std::vector<AudioPlay>> rooms_;
  float volume_ = 1.0f;
  bool paused_ = false;
  int live_ = 0;
  bool everLive_ = false;
};

}  // namespace eng
