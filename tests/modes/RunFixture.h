#pragma once
// A dog-run scene for the runner's tests: the real course builder with one
// or more legs, driven at the physics step's frame time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "modes/PlayerLeftRight.h"
#include "modes/PlayerMover.h"
#include "modes/RobotUP.h"
#include "modes/SwatControllertest.h"
#include "scenes/RunCourse.h"

namespace runfix {

constexpr float kFrame = 0.02f;

inline std::vector<scenes::RunLeg> Square(float side, scenes::Turn turn) {
  return {{side, turn}, {side, turn}, {side, turn}, {side, turn}};
}

struct RunScene {
  eng::World w;
  scenes::RunParts parts;

  explicit RunScene(float speed = 20.0f, std::vector<scenes::RunLeg> legs = Square(160, scenes::Turn::Left)) {
    parts = scenes::BuildRunScene(w, speed, legs);
    w.RunFrame(kFrame);
  }
  SwatControllertest& control() { return *parts.control; }
  eng::GameObject& body() { return *parts.body; }
  eng::Vector3 at() { return body().transform().position(); }
  void frames(int n) { w.RunFrames(n, kFrame); }
  void runFor(double seconds) { w.RunFor(seconds, kFrame); }
  // Runs until the runner is `z` along the first leg.
  void runTo(float z) {
    for (int i = 0; i < 100000 && at().z < z; ++i) w.RunFrame(kFrame);
  }
  // Holds a key for one frame.
  void key(const char* name) {
    w.input().QueueKeyPress(name);
    frames(2);
  }
  // A quick straight stroke of (dx, dy) pixels over `n` frames.
  void stroke(float dx, float dy, int n = 5) {
    w.input().QueueSwipe({400, 300}, {400 + dx, 300 + dy}, n);
    frames(n);
  }
  bool press(const char* button) { return eng::PressButton(w, button); }
  eng::CapsuleCollider& capsule() { return *body().GetComponent<eng::CapsuleCollider>(); }
  eng::Animator& animator(const char* model) { return *w.Find(model)->GetComponent<eng::Animator>(); }
  PlayerLeftRight& side() { return *body().GetComponent<PlayerLeftRight>(); }
  RobotUP& climb() { return *body().GetComponent<RobotUP>(); }
  PlayerMover& mover() { return *body().GetComponent<PlayerMover>(); }
  bool shown(const char* name) { return w.Find(name) != nullptr; }
};

}  // namespace runfix
