#pragma once
// Legacy clip player. Clips are known by name; each has its own state
// (speed, time). One clip plays at a time: Play and CrossFade stop the
// others. A playing clip advances by scaled time times its speed in Update;
// a non-looping clip with a known length stops when its time passes the
// length, any other clip plays until Stop.
// operator[] with an unknown name adds an empty clip of that name on demand,
// so game code that tweaks a clip's speed before it is added keeps working.
// References returned by operator[] stay valid while the component lives.
//
// Events (AnimationClip::events) fire from Update as the playing clip's time
// passes them, by the rules in ClipEvents.h: in time order, events at 0 in
// the first update after Play, once per turn of a looping clip of known
// length. A non-looping clip fires the events up to its length, then stops.
// An event whose call plays or stops clips ends that update: a clip it
// played starts advancing in the next one.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace eng {

class Animation : public Component {
  ENG_COMPONENT(Animation)

 public:
  void AddClip(const AnimationClip& clip);
  void AddClip(std::string_view name, float length = 0.0f) { AddClip(AnimationClip{std::string(name), length}); }
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  bool HasClip(std::string_view name) const { return index_.find(name) != index_.end(); }

  AnimationState& operator[](std::string_view name);

  // Plays the default clip; false when there is none.
  bool Play();
  // Plays a clip from its start; false (and a log line) for an unknown clip.
  bool Play(std::string_view name);
  // Like Play, recording the fade length (no blending is simulated).
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;
  // The clip started last (playing or not).
  const std::string& lastPlayed() const { return lastPlayed_; }
  float lastFadeLength() const { return lastFade_; }

  // Default clip name, played on enable when playAutomatically is set.
  std::string clip;
  bool playAutomatically = true;

  void Update() override;

 protected:
  void EngineEnabled() override;

 private:
  AnimationState* find(std::string_view name);
  const AnimationState* find(std::string_view name) const;

  std::deque<AnimationState> states_;
  std::map<std::string, size_t, std::less<>> index_;
  std::string lastPlayed_;
  float lastFade_ = 0.0f;
  uint64_t plays_ = 0;  // Play and Stop calls, so an event can tell it changed the clips
};

}  // namespace eng
