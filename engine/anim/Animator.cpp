/*
 * Stores parameters and the current state under hashed names, and moves the state's normalised
 * time when it has a clip. Play and CrossFade both go through enter(), which decides whether
 * anything starts and counts it in stateChanges_. Update compares that count around event calls to
 * see whether a handler started a state.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipEvents.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace eng {

const ClassInfo& Animator::StaticClass() {
  static const ClassInfo info("Animator", {}, &Component::StaticClass());
  return info;
}

int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  // Bytes are taken as unsigned, so the hash of non-ASCII names does not depend on the sign of
  // char.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

Animator::Animator() {
  params_.reserve(kParamRoom);
  state_.name.reserve(kNameRoom);
  previous_.reserve(kNameRoom);
}

// Finds or creates the parameter and sets its kind to that of the latest write. The other values
// stay: after SetFloat and then SetBool on one id, GetFloat still returns the old number. The
// reference holds only until another parameter is added.
Animator::Param& Animator::param(int id, Kind kind) {
  for (NamedParam& n : params_)
    if (n.id == id) {
      n.value.kind = kind;
      return n.value;
    }
  params_.push_back({id, Param{}});
  params_.back().value.kind = kind;
  return params_.back().value;
}

const Animator::Param* Animator::find(int id) const {
  for (const NamedParam& n : params_)
    if (n.id == id) return &n.value;
  return nullptr;
}

void Animator::SetBool(int id, bool value) { param(id, Kind::Bool).b = value; }
bool Animator::GetBool(int id) const {
  const Param* p = find(id);
  return p && p->b;
}

void Animator::SetFloat(int id, float value) {
  Param& p = param(id, Kind::Float);
  p.f = value;
  // Dropping the velocity keeps a later damped write from starting with the old motion.
  p.velocity = 0.0f;
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
  if (dampTime <= 0.0f) {
    SetFloat(id, value);
    return;
  }
  Param& p = param(id, Kind::Float);
  // The velocity is carried from call to call, so the value approaches its goal only while the
  // game keeps calling this.
  p.f = Mathf::SmoothDamp(p.f, value, p.velocity, dampTime, Mathf::Infinity, deltaTime);
}

float Animator::GetFloat(int id) const {
  const Param* p = find(id);
  return p ? p->f : 0.0f;
}

void Animator::SetInteger(int id, int value) { param(id, Kind::Int).i = value; }
int Animator::GetInteger(int id) const {
  const Param* p = find(id);
  return p ? p->i : 0;
}

void Animator::SetTrigger(int id) {
  Param& p = param(id, Kind::Trigger);
  p.b = true;
  // ResetTrigger leaves this count alone.
  ++p.fired;
}
void Animator::ResetTrigger(int id) { param(id, Kind::Trigger).b = false; }
bool Animator::IsTriggerSet(int id) const {
  const Param* p = find(id);
  // The kind check keeps a bool that is true from passing for a trigger.
  return p && p->kind == Kind::Trigger && p->b;
}
int Animator::TriggerCount(int id) const {
  const Param* p = find(id);
  return p ? p->fired : 0;
}

// Playing "walk" while it is current returns false and changes nothing. With time 0 it restarts
// and counts as a change, but previous_ stays, since the name is the same.
bool Animator::enter(std::string_view state, float normalizedTime) {
  const bool timeGiven = normalizedTime != kKeepTime;
  if (state_.name == state && !state_.name.empty() && !timeGiven) return false;
  if (state_.name != state) {
    previous_ = state_.name;
    state_.name.assign(state);
    state_.nameHash = StringToHash(state);
  }
  state_.normalizedTime = timeGiven ? normalizedTime : 0.0f;
  atStart_ = true;
  ++stateChanges_;
  return true;
}

void Animator::AddState(std::string_view state, const AnimationClip& clip, bool loop) {
  const int id = StringToHash(state);
  // Replacing the entry in place keeps its address, so the pointer Update holds stays valid if a
  // handler calls this for the current state.
  StateClip& c = clips_[id];
  c = StateClip{clip.name, clip.length, loop, clip.events};
  SortClipEvents(c.events);
}

void Animator::Update() {
  auto found = state_.name.empty() ? clips_.end() : clips_.find(state_.nameHash);
  const StateClip* clip = found == clips_.end() ? nullptr : &found->second;
  if (!clip || clip->length <= 0.0f) {
    atStart_ = false;
    return;
  }
  const double length = clip->length;
  const double from = state_.normalizedTime * length;
  // With length 2 and speed 1, a step of 0.5 seconds adds 0.25.
  state_.normalizedTime += Time::deltaTime() * speed / clip->length;
  const double to = state_.normalizedTime * length;
  if (!clip->events.empty()) {
    const int before = stateChanges_;
    // Both ends are capped without loop. For length 2, going from 0.9 to 1.1 gives the span 1.8 to
    // 2; the next one runs from 2 to 2, so the final events do not repeat.
    const ClipSpan span = clip->loop ? ClipSpan{from, to, atStart_, length}
                                     : ClipSpan{std::min(from, length), std::min(to, length), atStart_, 0.0};
    ForEachPassedEvent([&]() -> const std::vector<AnimationEvent>& { return clip->events; }, span,
                       [&](const AnimationEvent& e) {
                         SendClipEvent(gameObject(), clip->clip, e);
                         return stateChanges_ == before;
                       });
    // atStart_ stays as enter() set it, so the new state's events at 0 are still due next update.
    if (stateChanges_ != before) return;  // a call played a state
  }
  atStart_ = false;
}

void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
  // A call that enters nothing leaves the recorded fade as it was.
  if (enter(state, normalizedTime)) crossFade_ = 0.0f;
}

void Animator::CrossFade(std::string_view state, float duration, int /*layer*/, float normalizedTime) {
  if (enter(state, normalizedTime)) crossFade_ = duration;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const { return state_; }

}  // namespace eng
