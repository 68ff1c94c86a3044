#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Log.h"

using namespace coretest;

namespace {
struct NamedCallTest : ::testing::Test {
  void SetUp() override { Events().clear(); }
  eng::World world;
  Recorder* rec = world.CreateObject("r").AddComponent<Recorder>();
};
}  // namespace

TEST_F(NamedCallTest, InvokeCallsOnceAfterTheDelay) {
  rec->Invoke("Ping", 0.5);
  world.RunFor(0.4, 0.1f);
  EXPECT_EQ(Count("r.Ping"), 0);
  world.RunFor(0.3, 0.1f);
  EXPECT_EQ(Count("r.Ping"), 1);
  world.RunFor(1.0, 0.1f);
  EXPECT_EQ(Count("r.Ping"), 1);
}

TEST_F(NamedCallTest, RepeatingCallTicksOnlyWhileEnabled) {
  rec->InvokeRepeating("Ping", 0.0, 0.25);
  world.RunFor(1.0, 0.05f);
  int enabledTicks = Count("r.Ping");
  EXPECT_EQ(enabledTicks, 5) << "ticks at 0, 0.25, 0.5, 0.75 and 1";
  rec->setEnabled(false);
  world.RunFor(1.0, 0.05f);
  EXPECT_EQ(Count("r.Ping"), enabledTicks);
  rec->setEnabled(true);
  world.RunFor(0.5, 0.05f);
  EXPECT_EQ(Count("r.Ping"), enabledTicks + 2) << "missed ticks are not caught up";
  EXPECT_TRUE(rec->IsInvoking("Ping"));
  rec->CancelInvoke("Ping");
  EXPECT_FALSE(rec->IsInvoking("Ping"));
}

TEST_F(NamedCallTest, SendMessageReachesEveryComponentThatDeclaresIt) {
  auto& o = rec->gameObject();
  o.AddComponent<Recorder>()->label = "second";
  o.SendMessage("Say", std::string("hi"));
  o.SendMessage("Unknown");  // tolerated
  EXPECT_EQ(Count("r.Say:hi"), 1);
  EXPECT_EQ(Count("second.Say:hi"), 1);
}

TEST_F(NamedCallTest, UnknownOperationIsLoggedAndTolerated) {
  EXPECT_FALSE(rec->CallOperation("Nope"));
  EXPECT_TRUE(eng::Log::Contains("Recorder has no operation Nope"));
  EXPECT_TRUE(rec->CallOperation("Ping"));
  EXPECT_EQ(world.FindComponentByClass("Recorder"), rec);
}

namespace {
// Schedules a call on itself while it is being destroyed.
struct LastCall : Recorder {
  ENG_COMPONENT_NO_OPS(LastCall, Recorder)
  void OnDestroy() override {
    Invoke("Ping", 0.0);
    InvokeRepeating("Ping", 0.0, 0.1);
  }
};
}  // namespace

TEST_F(NamedCallTest, CallsScheduledWhileBeingDestroyedAreDropped) {
  eng::GameObject& o = world.CreateObject("last");
  LastCall* own = o.AddComponent<LastCall>();
  LastCall* onObject = world.CreateObject("other").AddComponent<LastCall>();
  eng::Destroy(own);
  eng::Destroy(&onObject->gameObject());
  world.RunFrame(kFrame);
  EXPECT_EQ(world.routines().pending(), 0u);
  world.RunFrames(3, kFrame);
  EXPECT_EQ(Count("r.Ping"), 0);
}
