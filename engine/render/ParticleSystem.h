#pragma once
// Particle effect stand-in. No particles are simulated; the play state and
// the switchable settings are kept.
//
// isPlaying(): after Play, true until Stop or Pause, or (loop off) until
// duration seconds of scaled time passed. playOnAwake plays each time the
// component becomes live. Plays are counted for tests.
#include "engine/core/Component.h"

namespace eng {

struct EmissionModule {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second
};

class ParticleSystem : public Component {
  ENG_COMPONENT(ParticleSystem)

 public:
  EmissionModule emission;
  bool playOnAwake = true;
  bool loop = true;
  float duration = 5.0f;

  void Play();
  void Stop();
  void Pause();
  void Clear() { ++clears_; }
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !isPlaying() && !paused_; }
  int playCount() const { return plays_; }
  int clearCount() const { return clears_; }

 protected:
  void EngineEnabled() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  double startedAt_ = 0;  // scaled time; shifted forward by pauses
  double pausedAt_ = 0;
  int plays_ = 0;
  int clears_ = 0;
};

}  // namespace eng
