/*
 * Keeps one state per clip name and advances the enabled one each update, sending the events its
 * time passes. States sit in a deque that only grows, so references and the positions stored in
 * index_ stay valid. Play and Stop bump plays_, which Update compares around event calls to notice
 * that a handler changed what is playing.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/ClipEvents.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace eng {

ENG_NO_OPERATIONS(Animation, Component)

AnimationState* Animation::find(std::string_view name) {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &states_[it->second];
}

const AnimationState* Animation::find(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &states_[it->second];
}

// A known name gets only the new length and events; its speed, time, loop and enabled flags stay.
// The first named clip added becomes the default, even when operator[] added it.
void Animation::AddClip(const AnimationClip& c) {
  std::vector<AnimationEvent> events = c.events;
  SortClipEvents(events);
  if (AnimationState* s = find(c.name)) {
    s->length = c.length;
    s->events = std::move(events);
    return;
  }
  states_.push_back(AnimationState{c.name, c.length});
  states_.back().events = std::move(events);
  index_.emplace(c.name, states_.size() - 1);
  if (clip.empty()) clip = c.name;
}

AnimationState& Animation::operator[](std::string_view name) {
  if (AnimationState* s = find(name)) return *s;
  AddClip(name);
  return states_.back();
}

bool Animation::Play() {
  if (clip.empty()) return false;
  return Play(clip);
}

bool Animation::Play(std::string_view name) {
  // Looked up before anything is stopped, so an unknown name leaves the current clip playing.
  AnimationState* s = find(name);
  if (!s) {
    Log::Write("Animation on " + this->name() + " has no clip " + std::string(name));
    return false;
  }
  for (AnimationState& other : states_) {
    other.enabled = false;
    other.weight = 0.0f;
  }
  s->enabled = true;
  s->weight = 1.0f;
  s->time = 0.0f;
  s->atStart = true;
  ++plays_;
  lastPlayed_ = s->name;
  lastFade_ = 0.0f;
  return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
  if (!Play(name)) return false;
  // Set after Play, which resets the fade to 0.
  lastFade_ = fadeLength;
  return true;
}

void Animation::Stop() {
  ++plays_;
  for (AnimationState& s : states_) {
    s.enabled = false;
    s.time = 0.0f;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = find(name)) {
    ++plays_;
    s->enabled = false;
    s->time = 0.0f;
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = find(name);
  return s && s->enabled;
}

bool Animation::isPlaying() const {
  for (const AnimationState& s : states_)
    if (s.enabled) return true;
  return false;
}

void Animation::Update() {
  const float dt = Time::deltaTime();
  const size_t count = states_.size();  // an event may add clips
  for (size_t i = 0; i < count; ++i) {
    AnimationState& s = states_[i];
    if (!s.enabled) continue;
    const float from = s.time;
    s.time += dt * s.speed;
    // With length 2, a step from 1.9 to 2.1 is cut to 2, so events up to the end still fire. A
    // looping clip's time is not wrapped here.
    const bool ends = !s.loop && s.length > 0.0f && s.time >= s.length;
    if (ends) s.time = s.length;
    if (!s.events.empty()) {
      const uint64_t before = plays_;
      const ClipSpan span{from, s.time, s.atStart, s.loop ? s.length : 0.0};
      // The list is fetched through a callback because a handler may replace it with AddClip.
      ForEachPassedEvent([&]() -> const std::vector<AnimationEvent>& { return states_[i].events; }, span,
                         [&](const AnimationEvent& e) {
                           SendClipEvent(gameObject(), states_[i].name, e);
                           return plays_ == before;
                         });
      // Leaving here keeps atStart set for a clip the handler just played. Going on would clear
      // it, and could disable a clip replayed from its own last event.
      if (plays_ != before) return;  // an event changed the clips: they go on next update
    }
    s.atStart = false;
    if (ends) s.enabled = false;
  }
}

void Animation::EngineEnabled() {
  if (playAutomatically && !clip.empty() && !isPlaying()) Play(clip);
}

}  // namespace eng
