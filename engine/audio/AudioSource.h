#pragma once
// Sound emitter stand-in. Nothing is heard: every play is kept in plays()
// (the last kPlaysKept of them, so a long level holds constant memory) and
// traced as kind "audio" with "<object>: <clip>" (one-shots add
// " (one shot)"). A play of a muted source, or one the listener would not
// hear (see AudioListener), is still recorded, marked muted (" (muted)").
//
// isPlaying(): after Play, true until Stop, a disable, or (non-looping clip
// with a known length) until that many seconds of unscaled time passed.
// Pitch does not change the length. Pause holds the clock; UnPause resumes.
// One-shots do not change isPlaying().
//
// Play on a source that is not live (disabled, or its object inactive) is
// refused with a log line, as in the original engine. playOnAwake plays the
// clip each time the source becomes live; disabling stops it.
//
// The plays' room is set aside at a source's first play; a source that ends
// hands it to the world's AudioOutput for the next source, so a level played
// again allocates nothing for its sounds.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlay.h"
#include "engine/core/Component.h"
#include "engine/core/Ring.h"

namespace eng {

class AudioOutput;

class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)

 public:
  AudioClip clip;
  bool loop = false;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool mute = false;
  bool playOnAwake = true;

  AudioSource() = default;
  AudioSource(const AudioSource&) = default;
  AudioSource& operator=(const AudioSource&) = default;
  ~AudioSource() override;

  void Play();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  // Seconds into the current play (0 when stopped).
  float time() const;

  // Every accepted play, oldest first.
  static constexpr size_t kPlaysKept = 256;
  const Ring<AudioPlay>& plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  bool record(const AudioClip& played, float playVolume, bool oneShot);
  static double now();

  Ring<AudioPlay> plays_{kPlaysKept};
  AudioOutput* roomFrom_ = nullptr;  // the output that lent the plays' room, which gets it back
  bool playing_ = false;
  bool paused_ = false;
  float playingLength_ = 0.0f;
  bool playingLoop_ = false;
  double startedAt_ = 0;   // unscaled time the play began (shifted by pauses)
  double pausedAt_ = 0;
};

}  // namespace eng
