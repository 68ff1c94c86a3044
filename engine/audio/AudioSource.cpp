/*
 * Turns play requests into records and keeps a small clock for the main clip. Play and PlayOneShot
 * both go through record(), which refuses or logs the request; only Play then sets the playing
 * state. time() and isPlaying() work out their answers from the stored start and pause times when
 * asked, so no per-frame update is needed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

const ClassInfo& AudioSource::StaticClass() {
  static const ClassInfo info("AudioSource",
                              {Op("Play", &AudioSource::Play), Op("Stop", &AudioSource::Stop),
                               Op("Pause", &AudioSource::Pause), Op("UnPause", &AudioSource::UnPause)},
                              &Component::StaticClass());
  return info;
}

double AudioSource::now() { return World::Get().clock().realtime; }

AudioSource::~AudioSource() {
  if (roomFrom_) roomFrom_->KeepRoom(plays_.TakeRoom());
}

bool AudioSource::record(const AudioClip& played, float playVolume, bool oneShot) {
  if (played.empty()) return false;
  if (!isActiveAndEnabled()) {
    Log::Write({"Can not play a disabled audio source on ", name()});
    return false;
  }
  World& w = gameObject().world();
  AudioOutput& output = w.System<AudioOutput>();
  const bool muted = mute || !output.audible();
  // Room is borrowed only once a play is accepted, and the lender is remembered so that the
  // destructor can return it there.
  if (!plays_.hasRoom()) {
    plays_.UseRoom(output.LendRoom());
    roomFrom_ = &output;
  }
  // Each field is written, so nothing is left over from whatever the slot held before.
  AudioPlay& play = plays_.PushSlot();
  play.clip.assign(played.name);
  play.volume = playVolume;
  play.oneShot = oneShot;
  play.muted = muted;
  play.frame = w.clock().frame;
  w.trace().Add("audio", {name(), ": ", played.name, oneShot ? " (one shot)" : "", muted ? " (muted)" : ""});
  return true;
}

void AudioSource::Play() {
  if (!record(clip, volume, false)) return;
  playing_ = true;
  paused_ = false;
  // Length and loop are copied at the start, so changing clip or loop during the play does not
  // affect isPlaying() until the next Play.
  playingLength_ = clip.length;
  playingLoop_ = loop;
  startedAt_ = now();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  record(oneShot, volume * volumeScale, true);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  pausedAt_ = now();
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  // Shifting the start by the paused span keeps time() continuous: started at 10, paused at 12 and
  // resumed at 15 gives a start of 13, so time() is still 2.
  startedAt_ += now() - pausedAt_;
}

float AudioSource::time() const {
  if (!playing_) return 0.0f;
  const double elapsed = (paused_ ? pausedAt_ : now()) - startedAt_;
  return static_cast<float>(elapsed);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || paused_) return false;
  // A length of 0 means unknown, so such a play lasts until it is stopped.
  if (playingLoop_ || playingLength_ <= 0.0f) return true;
  return time() < playingLength_;
}

void AudioSource::EngineEnabled() {
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::EngineDisabled() { Stop(); }

}  // namespace eng
