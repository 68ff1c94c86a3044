#pragma once
// A walking civilian the player bumps into (on a civilian with a
// CharterScript and an animator; `walkactive` is its child trigger).
// - Civiliancontroller, on a collision with an object tagged "Player": its
//   CharterScript off, animator bool "Ignore" true, `walkactive` on, and
//   `turnAside` started: 10 s later the civilian faces yaw 270, steps once
//   5 x the frame time along its own X, and "Ignore" goes false (the path
//   follower stays off). Each bump starts its own routine.
// - Walkactive, when a collider tagged "Player" or "char_shadow_child" leaves
//   it: the CharterScript on its object or above on (he walks on), every
//   routine of the parent Civiliancontroller stopped, the parent animator's
//   "Ignore" false, and its own object off.
// A missing path follower, animator or `walkactive` skips that step.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Civiliancontroller : public eng::Component {
  ENG_COMPONENT(Civiliancontroller)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> walkactive;
  eng::Ref<eng::Animator> anim;  // looked up when needed

  static constexpr double kTurnAfter = 10.0;

  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  eng::Routine turnAside();
};

class Walkactive : public eng::Component {
  ENG_COMPONENT(Walkactive)
 public:
  eng::Ref<eng::Animator> anim;  // the parent civilian's, looked up when needed

  void OnTriggerExit(eng::Collider& other) override;
};
