/*
 * Tracks play state from two flags and two time stamps instead of a per-frame update, so the end
 * of a one-shot effect is found only when isPlaying() is asked.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/World.h"

namespace eng {

const ClassInfo& ParticleSystem::StaticClass() {
  static const ClassInfo info("ParticleSystem",
                              {Op("Play", &ParticleSystem::Play), Op("Stop", &ParticleSystem::Stop),
                               Op("Pause", &ParticleSystem::Pause), Op("Clear", &ParticleSystem::Clear)},
                              &Component::StaticClass());
  return info;
}

namespace {
double Now() { return World::Get().clock().time; }
}  // namespace

void ParticleSystem::Play() {
  if (paused_) {
    paused_ = false;
    // Moving the start by the pause length keeps the elapsed time: started at 10, paused at 12 and
    // resumed at 20 gives a start of 18.
    startedAt_ += Now() - pausedAt_;
    return;
  }
  // playing_ stays true after a one-shot runs out, so isPlaying() is tested here to let it
  // restart.
  if (isPlaying()) return;
  playing_ = true;
  startedAt_ = Now();
  ++plays_;
}

void ParticleSystem::Stop() {
  playing_ = false;
  paused_ = false;
}

void ParticleSystem::Pause() {
  if (!isPlaying()) return;
  paused_ = true;
  pausedAt_ = Now();
}

bool ParticleSystem::isPlaying() const {
  if (!playing_ || paused_) return false;
  return loop || Now() - startedAt_ < duration;
}

void ParticleSystem::EngineEnabled() {
  if (playOnAwake) Play();
}

}  // namespace eng
