#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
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

void Animation::AddClip(const AnimationClip& c) {
  std::vector<AnimationEvent> events = c.events;
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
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
    const bool ends = !s.loop && s.length > 0.0f && s.time >= s.length;
    if (ends) s.time = s.length;
    if (!s.events.empty()) {
      const uint64_t before = plays_;
      fireEvents(i, from, s.time);
      if (plays_ != before) continue;  // an event changed the clips
    }
    s.atStart = false;
    if (ends) s.enabled = false;
  }
}

// Events in (from, to], or [from, to] right after Play; a looping clip of
// known length repeats its timeline every turn (at most kMaxTurns a frame).
void Animation::fireEvents(size_t index, float from, float to) {
  constexpr int kMaxTurns = 16;
  const AnimationState& s = states_[index];
  const bool turns = s.loop && s.length > 0.0f;
  const double length = turns ? s.length : 0.0;
  const int firstTurn = turns ? static_cast<int>(std::floor(from / length)) : 0;
  const int lastTurn = turns ? std::min(static_cast<int>(std::floor(to / length)), firstTurn + kMaxTurns) : 0;
  const bool fromStart = states_[index].atStart;
  for (int turn = firstTurn; turn <= lastTurn; ++turn) {
    for (size_t e = 0; e < states_[index].events.size(); ++e) {
      const AnimationEvent event = states_[index].events[e];  // a call may replace the list
      const double at = turn * length + event.time;
      const bool passed = (at > from || (fromStart && at >= from)) && at <= to;
      if (passed && !fire(index, event)) return;
    }
  }
}

// False when the call played or stopped clips.
bool Animation::fire(size_t index, const AnimationEvent& event) {
  const uint64_t before = plays_;
  GameObject& o = gameObject();
  bool heard = false;
  for (const auto& c : o.components())
    if (!c->destroyed() && c->classInfo().Find(event.functionName)) heard = true;
  if (heard)
    o.SendMessage(event.functionName, event.argument);
  else
    Log::Write("Animation on " + name() + ": event " + event.functionName + " of clip " + states_[index].name +
               " has no receiver");
  return plays_ == before;
}

void Animation::EngineEnabled() {
  if (playAutomatically && !clip.empty() && !isPlaying()) Play(clip);
}

}  // namespace eng
