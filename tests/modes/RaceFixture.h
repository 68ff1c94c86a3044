#pragma once
// A dog-race scene for the race tests: the real race builder, driven at the
// physics step's frame time, with the player's hands on the intro, the skip,
// the run and nitro buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/vehicle/VehicleCamera.h"
#include "scenes/RaceCourse.h"

namespace racefix {

constexpr float kFrame = 0.02f;

struct RaceScene {
  eng::World w;
  scenes::RaceParts parts;

  explicit RaceScene(const scenes::RaceSetup& setup = {}) {
    parts = scenes::BuildRaceScene(w, setup);
    w.RunFrame(kFrame);
  }
  void frames(int n) { w.RunFrames(n, kFrame); }
  void runFor(double seconds) { w.RunFor(seconds, kFrame); }
  bool press(const char* button) { return eng::PressButton(w, button); }
  // A finger down or up on a race button.
  void hold(const char* button, bool down) {
    eng::GameObject* o = w.Find(button);
    ASSERT_NE(o, nullptr) << button;
    auto* t = o->GetComponent<eng::EventTrigger>();
    if (down)
      t->SendPointerDown({});
    else
      t->SendPointerUp({});
  }
  bool shown(const char* name) { return w.Find(name) != nullptr; }
  // The intro's play button: the countdown starts 0.01 s later.
  void play() {
    ASSERT_TRUE(press("PlayGamee"));
    frames(2);
  }
  // Intro, skip, and the launch's frame.
  void launch() {
    play();
    ASSERT_TRUE(press("playbtn"));
    frames(2);
  }
  eng::NavAgent& agent(eng::GameObject* o) { return *o->GetComponent<eng::NavAgent>(); }
  float dogSpeed() { return agent(parts.dog).speed; }
  float cageSpeed() { return agent(parts.cage).speed; }
  eng::VehicleCamera& camera() { return *parts.camera->GetComponent<eng::VehicleCamera>(); }
  eng::Animator& animator(eng::GameObject* o) { return *o->GetComponent<eng::Animator>(); }
  // Puts `o` at `at` (its agent follows).
  void place(eng::GameObject* o, const eng::Vector3& at) { o->transform().setPosition(at); }
};

}  // namespace racefix
