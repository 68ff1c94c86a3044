/*
 * Gives the core tests one log of strings and a component that appends to it from its lifecycle
 * callbacks and named operations. Tests compare the whole log or query it with the two search
 * helpers. The log is shared by the whole program and outlasts a single world, so a test clears it
 * before relying on its content.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace coretest {

// Shared event log of the recording components below.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> e;
  return e;
}

// Records every lifecycle callback as "<label>.<callback>".
struct Recorder : eng::Component {
  ENG_COMPONENT(Recorder)
  std::string label = "r";
  // On an active object outside a scene load this runs inside AddComponent, so the label is still
  // the default "r".
  void Awake() override { Events().push_back(label + ".Awake"); }
  void OnEnable() override { Events().push_back(label + ".OnEnable"); }
  void Start() override { Events().push_back(label + ".Start"); }
  void FixedUpdate() override { Events().push_back(label + ".FixedUpdate"); }
  void Update() override { Events().push_back(label + ".Update"); }
  void LateUpdate() override { Events().push_back(label + ".LateUpdate"); }
  void OnGUI() override { Events().push_back(label + ".OnGUI"); }
  void OnDisable() override { Events().push_back(label + ".OnDisable"); }
  void OnDestroy() override { Events().push_back(label + ".OnDestroy"); }
  void Ping() { Events().push_back(label + ".Ping"); }
  void Say(const std::string& s) { Events().push_back(label + ".Say:" + s); }
  void Hit(eng::GameObject* o) { Events().push_back(label + ".Hit:" + (o ? o->name() : "null")); }
  void Meet(Recorder* r) { Events().push_back(label + ".Meet:" + (r ? r->label : "null")); }
  // The line appears only once the one-second wait is over, so a routine that was not started or
  // was stopped leaves nothing.
  eng::Routine Delay() {
    co_await eng::Wait(1.0);
    Events().push_back(label + ".Delay");
  }
};

inline int Count(const std::string& event) {
  int n = 0;
  for (const auto& e : Events())
    if (e == event) ++n;
  return n;
}

inline int IndexOf(const std::string& event) {
  for (size_t i = 0; i < Events().size(); ++i)
    if (Events()[i] == event) return static_cast<int>(i);
  return -1;
}

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace coretest
