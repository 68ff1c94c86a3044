#pragma once
// State-machine animator stand-in. It keeps the parameters the game writes
// (bool, float, int, trigger; by name or by StringToHash id) and the state it
// was told to play, so game code and tests can read them back. There is no
// controller asset: any parameter exists once written, and a parameter never
// written reads as false / 0. Triggers stay set until ResetTrigger (no
// transition consumes them). Writes are accepted while disabled.
// Nothing is traced: animation changes are frequent and carry no outcome.
//
// States may be given a clip (AddState). While such a state is current and
// the animator is enabled, Update advances its normalised time by scaled
// time x speed / the clip's length (past 1 when a clip without loop ends, as
// the count of turns for a looping one) and raises the clip's events by the
// rules in ClipEvents.h (once for a clip without loop). A state without a
// clip keeps the time it was played at.
//
// An animator made with a scene sets aside room for state names of up to
// kNameRoom bytes and for kParamRoom parameters, so playing a state or
// setting a parameter later allocates nothing.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"

#include "engine/core/Component.h"

namespace eng {

struct AnimatorStateInfo {
  std::string name;
  int nameHash = 0;
  float normalizedTime = 0.0f;
  bool IsName(std::string_view state) const { return state == name; }
};

class Animator : public Component {
  ENG_COMPONENT(Animator)

 public:
  static constexpr size_t kNameRoom = 32;
  static constexpr size_t kParamRoom = 8;  // parameters set aside in a new animator
  Animator();
  Animator(const Animator&) = default;
  Animator& operator=(const Animator&) = default;
  ~Animator() override = default;

  // Stable id of a parameter or state name (32-bit FNV-1a).
  static int StringToHash(std::string_view name);

  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;

  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  // Moves the parameter toward value, reaching it in about dampTime seconds
  // (a critically damped spring over deltaTime); dampTime 0 sets it at once.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(StringToHash(name), value, dampTime, deltaTime);
  }
  void SetFloat(int id, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;

  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;

  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  // Set and not reset since.
  bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
  bool IsTriggerSet(int id) const;
  // Total SetTrigger calls for that id (tests count firings with it).
  int TriggerCount(std::string_view name) const { return TriggerCount(StringToHash(name)); }
  int TriggerCount(int id) const;

  bool HasParameter(std::string_view name) const { return find(StringToHash(name)) != nullptr; }

  // Time argument of Play and CrossFade meaning "no time given".
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  // Starts a state at once. layer -1 means the base layer; layers are not
  // told apart. Without a time, a state that is already the current one goes
  // on untouched (no restart), and another state starts at 0. With a time
  // (Play(state, -1, 0.0f) restarts), the state starts at that normalised
  // time whether or not it is current.
  void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
  // Blends into a state over duration (normalised); recorded, not simulated.
  // The same rule as Play for a state that is already current.
  void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = kKeepTime);
  const std::string& currentState() const { return state_.name; }
  const std::string& previousState() const { return previous_; }
  float lastCrossFadeDuration() const { return crossFade_; }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // Play and CrossFade calls that entered or restarted a state.
  int stateChanges() const { return stateChanges_; }

  // Gives a state its clip (length and events); replaces an earlier one.
  void AddState(std::string_view state, const AnimationClip& clip, bool loop = false);

  float speed = 1.0f;
  bool applyRootMotion = false;

  void Update() override;

 private:
  enum class Kind : uint8_t { Bool, Float, Int, Trigger };
  struct Param {
    Kind kind = Kind::Float;
    bool b = false;
    float f = 0.0f;
    int i = 0;
    float velocity = 0.0f;  // damping state
    int fired = 0;
  };
  Param& param(int id, Kind kind);
  const Param* find(int id) const;
  // False when the state is current and no time was given.
  bool enter(std::string_view state, float normalizedTime);

  struct StateClip {
    std::string clip;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
  };

  struct NamedParam {
    int id;
    Param value;
  };
  std::vector<NamedParam> params_;  // a few each: searched in the order first set
  std::unordered_map<int, StateClip> clips_;  // by state hash
  bool atStart_ = false;  // played and not advanced yet
  AnimatorStateInfo state_;
  std::string previous_;
  float crossFade_ = 0.0f;
  int stateChanges_ = 0;
};

}  // namespace eng
