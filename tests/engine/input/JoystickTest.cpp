/*
 * Holds and releases joysticks in a World and records the events their handlers hear. Hold and
 * Release only set the state; the events are raised while frames run, so each check follows
 * RunFrame or RunFrames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Joystick.h"

namespace {

struct Heard {
  std::string kind;
  std::string name;
  eng::Vector2 axis;
};

// The world is declared before the events reference because members are initialised in that order
// and the reference is taken from it.
struct JoystickFixture : ::testing::Test {
  eng::World w;
  eng::JoystickEvents& events = w.System<eng::JoystickEvents>();
  std::vector<Heard> heard;
  eng::Joystick* left = nullptr;
  eng::Joystick* right = nullptr;
  void SetUp() override {
    left = w.CreateObject("L").AddComponent<eng::Joystick>();
    left->joystickName = "LeftJoy";
    right = w.CreateObject("R").AddComponent<eng::Joystick>();
    right->joystickName = "RightJoy";
  }
  // Each heard event is stored with the label, so one list keeps the order across kinds. The
  // returned id is what Unsubscribe needs.
  uint64_t listen(eng::JoystickEventKind kind, const char* label) {
    return events.Subscribe(kind, [this, label](const eng::JoystickMove& e) {
      heard.push_back({label, std::string(e.joystickName), e.axis});
    });
  }
};

TEST_F(JoystickFixture, MoveEveryHeldFrameThenOneMoveEnd) {
  listen(eng::JoystickEventKind::Move, "move");
  listen(eng::JoystickEventKind::MoveEnd, "end");
  right->Hold({0.5f, 2.0f});
  w.RunFrames(2, 0.1f);
  right->Release();
  w.RunFrames(2, 0.1f);
  // Two held frames give two moves, and two released frames give a single end.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].kind, "move");
  EXPECT_EQ(heard[0].name, "RightJoy");
  EXPECT_EQ(heard[0].axis.x, 0.5f);
  EXPECT_EQ(heard[0].axis.y, 1.0f);  // clamped
  EXPECT_EQ(heard[2].kind, "end");
  EXPECT_EQ(heard[2].name, "RightJoy");
  EXPECT_EQ(heard[2].axis.x, 0.0f);
}

TEST_F(JoystickFixture, UnsubscribedAndSwitchedOffHearNothing) {
  const uint64_t id = listen(eng::JoystickEventKind::Move, "move");
  left->setEnabled(false);
  left->Hold({1, 0});
  w.RunFrame(0.1f);
  EXPECT_TRUE(heard.empty());
  // The hold made while disabled is still in force, so enabling is enough to raise a move.
  left->setEnabled(true);
  w.RunFrame(0.1f);
  EXPECT_EQ(heard.size(), 1u);
  events.Unsubscribe(id);
  w.RunFrame(0.1f);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(events.handlerCount(), 0u);
}

TEST_F(JoystickFixture, HandlerMayUnsubscribeWhileRaised) {
  uint64_t self = 0;
  int calls = 0;
  // The id is captured by reference because it is known only after Subscribe returns. Removing
  // this handler during the raise must not make the next one miss its call.
  self = events.Subscribe(eng::JoystickEventKind::Move, [&](const eng::JoystickMove&) {
    ++calls;
    events.Unsubscribe(self);
  });
  listen(eng::JoystickEventKind::Move, "move");
  left->Hold({0, 1});
  w.RunFrames(3, 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
