#pragma once
// Walk starters: buttons (or animation events) that set the animator bool
// "walk" on one of three animators. Every frame each looks up the animator
// of one tagged object into one of its fields:
//
// | Component     | every frame                    | StartRobot1 | StartRobot2 | StartRobot3 |
// | StartControl  | animator3 = "Robot3" (errors swallowed) | animator | animator2 | animator3 |
// | StartControl1 | animator2 = "Robot2"           | animator    | animator2   | animator3   |
// | StartControl2 | animator  = "Robot"            | animator    | animator2   | animator    |
//
// A missing object stops the frame's lookup (logged) except for
// StartControl; a StartRobot on an empty field does nothing but log.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WalkStarter : public eng::Component {
 public:
  static const eng::ClassInfo& StaticClass();
  // Scene-editor fields.
  eng::Ref<eng::Animator> animator, animator2, animator3;

  void Update() override;
  void StartRobot1();
  void StartRobot2();
  void StartRobot3();

 protected:
  struct Row {
    const char* tag;
    eng::Ref<eng::Animator> WalkStarter::*lookedUp;
    eng::Ref<eng::Animator> WalkStarter::*third;  // what StartRobot3 sets
    bool swallow;
  };
  virtual const Row& row() const = 0;
};

class StartControl : public WalkStarter {
  ENG_COMPONENT(StartControl)
 protected:
  const Row& row() const override;
};

class StartControl1 : public WalkStarter {
  ENG_COMPONENT(StartControl1)
 protected:
  const Row& row() const override;
};

class StartControl2 : public WalkStarter {
  ENG_COMPONENT(StartControl2)
 protected:
  const Row& row() const override;
};
