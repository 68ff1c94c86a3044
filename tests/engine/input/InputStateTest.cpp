#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {
// Counts in how many physics steps and updates of a frame the Back key's
// down edge was seen.
struct EdgeWatcher : eng::Component {
  ENG_COMPONENT_NO_OPS(EdgeWatcher, eng::Component)
  int fixedSeen = 0, updateSeen = 0, held = 0;
  void FixedUpdate() override { fixedSeen += eng::Input::GetKeyDown(eng::kBackKey); }
  void Update() override {
    updateSeen += eng::Input::GetKeyDown(eng::kBackKey);
    held += eng::Input::GetKey(eng::kBackKey);
  }
};
}  // namespace

TEST(InputState, EdgesLastOneFrameAndReachEveryPhysicsStep) {
  eng::World w;
  auto* e = w.CreateObject("e").AddComponent<EdgeWatcher>();
  w.RunFrame(0.0f);
  w.input().QueueKeyPress("Escape");
  EXPECT_FALSE(w.input().GetKeyDown("Escape")) << "queued input waits for the next frame";
  w.RunFrame(0.06f);  // three physics steps
  EXPECT_EQ(e->fixedSeen, 3);
  EXPECT_EQ(e->updateSeen, 1);
  w.RunFrames(3, 0.02f);
  EXPECT_EQ(e->updateSeen, 1);
  EXPECT_EQ(e->held, 1) << "a press is released in the frame after";
}

TEST(InputState, TapsDriveTouchesAndThePrimaryPointer) {
  eng::World w;
  w.input().QueueTap({100, 200});
  w.RunFrame(0.02f);
  ASSERT_EQ(eng::Input::touchCount(), 1);
  EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Began);
  EXPECT_TRUE(eng::Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(eng::Input::mousePosition().y, 200);
  EXPECT_THROW(eng::Input::GetTouch(1), eng::MissingReference);
  w.RunFrame(0.02f);
  EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Ended);
  EXPECT_FALSE(eng::Input::GetMouseButton(0));
  w.RunFrame(0.02f);
  EXPECT_EQ(eng::Input::touchCount(), 0);
}
