#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

using namespace coretest;

namespace {
struct Waiter : eng::Component {
  ENG_COMPONENT_NO_OPS(Waiter, eng::Component)
  int steps = 0;
  eng::Routine ScaledOnce(double s) {
    co_await eng::Wait(s);
    ++steps;
    Events().push_back("scaled");
  }
  eng::Routine RealtimeOnce(double s) {
    co_await eng::WaitRealtime(s);
    ++steps;
  }
  eng::Routine Tagged(std::string tag) {
    co_await eng::NextFrame();
    Events().push_back(tag);
  }
  eng::Routine StopsItself() {
    ++steps;
    StopAllCoroutines();
    co_await eng::NextFrame();
    ++steps;  // never reached
  }
  eng::Routine SwitchesOwnObjectOff() {
    gameObject().SetActive(false);
    ++steps;  // the running step finishes
    co_await eng::NextFrame();
    ++steps;
  }
};

struct RoutineTest : ::testing::Test {
  void SetUp() override { Events().clear(); }
  eng::World world;
  Waiter* waiter = world.CreateObject("w").AddComponent<Waiter>();
};
}  // namespace

TEST_F(RoutineTest, ScaledWaitFollowsTheTimeScale) {
  struct Case {
    float scale;
    int framesToResume;  // at 0.1 s frames, for a 1 s wait; -1 = never within 40
  };
  for (Case c : {Case{1.0f, 10}, Case{0.5f, 20}, Case{0.0f, -1}}) {
    SCOPED_TRACE(c.scale);
    waiter->steps = 0;
    eng::Time::setTimeScale(c.scale);
    waiter->StartCoroutine(waiter->ScaledOnce(1.0));
    int resumedAt = -1;
    for (int f = 1; f <= 40 && resumedAt < 0; ++f) {
      world.RunFrame(0.1f);
      if (waiter->steps == 1) resumedAt = f;
    }
    EXPECT_EQ(resumedAt, c.framesToResume);
    world.RunFrames(20, 0.1f);
    EXPECT_LE(waiter->steps, 1) << "a wait never fires twice";
    waiter->StopAllCoroutines();
  }
}

TEST_F(RoutineTest, RealtimeWaitRunsAtTimeScaleZero) {
  eng::Time::setTimeScale(0.0f);
  waiter->StartCoroutine(waiter->RealtimeOnce(0.5));
  world.RunFrames(4, 0.1f);
  EXPECT_EQ(waiter->steps, 0);
  world.RunFrame(0.1f);
  EXPECT_EQ(waiter->steps, 1);
}

TEST_F(RoutineTest, NoWaitCompletesInTheFrameItBegan) {
  waiter->StartCoroutine(waiter->ScaledOnce(0.0));
  EXPECT_EQ(waiter->steps, 0);
  world.RunFrame(kFrame);
  EXPECT_EQ(waiter->steps, 1);
}

TEST_F(RoutineTest, ResumeInStartOrder) {
  waiter->StartCoroutine(waiter->Tagged("first"));
  auto* other = world.CreateObject("o").AddComponent<Waiter>();
  other->StartCoroutine(other->Tagged("second"));
  waiter->StartCoroutine(waiter->Tagged("third"));
  world.RunFrame(kFrame);
  EXPECT_EQ(Events(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(RoutineTest, DroppedOnDeactivateOrDestroyKeptOnDisable) {
  struct Case {
    const char* name;
    void (*act)(Waiter&);
    int expectedSteps;
  };
  const Case cases[] = {
      {"disable", [](Waiter& w) { w.setEnabled(false); }, 1},
      {"deactivate", [](Waiter& w) { w.gameObject().SetActive(false); }, 0},
      {"destroy object", [](Waiter& w) { eng::Destroy(&w.gameObject()); }, 0},
      {"destroy component", [](Waiter& w) { eng::Destroy(&w); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World w;
    auto* wt = w.CreateObject("w").AddComponent<Waiter>();
    wt->StartCoroutine(wt->ScaledOnce(0.5));
    w.RunFrames(2, 0.1f);
    Events().clear();
    c.act(*wt);
    w.RunFrames(10, 0.1f);
    EXPECT_EQ(Count("scaled"), c.expectedSteps);
  }
}

TEST_F(RoutineTest, StopFromInsideTakesEffectAtTheNextWait) {
  waiter->StartCoroutine(waiter->StopsItself());
  world.RunFrames(3, kFrame);
  EXPECT_EQ(waiter->steps, 1);
  EXPECT_EQ(world.routines().pending(), 0u);
}

TEST_F(RoutineTest, SwitchingOwnObjectOffFinishesTheRunningStepOnly) {
  waiter->StartCoroutine(waiter->SwitchesOwnObjectOff());
  EXPECT_EQ(waiter->steps, 1);
  waiter->gameObject().SetActive(true);
  world.RunFrames(3, kFrame);
  EXPECT_EQ(waiter->steps, 1);
}

TEST_F(RoutineTest, NamedRoutinesResolveThroughTheClassTable) {
  auto* r = world.CreateObject("r").AddComponent<Recorder>();
  r->StartCoroutine("Delay");
  r->StartCoroutine("NoSuchRoutine");
  EXPECT_TRUE(eng::Log::Contains("Recorder has no routine NoSuchRoutine"));
  world.RunFor(0.5, 0.1f);
  r->StopCoroutine("Delay");
  world.RunFor(1.0, 0.1f);
  EXPECT_EQ(Count("r.Delay"), 0);
  r->StartCoroutine("Delay");
  world.RunFor(1.05, 0.1f);
  EXPECT_EQ(Count("r.Delay"), 1);
}

TEST_F(RoutineTest, UntilAndNextPhysicsStep) {
  bool flag = false;
  int untilSteps = 0, physicsSteps = 0;
  struct Local : eng::Component {
    ENG_COMPONENT_NO_OPS(Local, eng::Component)
  };
  auto* owner = world.CreateObject("l").AddComponent<Local>();
  owner->StartCoroutine([](bool* f, int* n) -> eng::Routine {
    co_await eng::Until([f] { return *f; });
    ++*n;
  }(&flag, &untilSteps));
  owner->StartCoroutine([](int* n) -> eng::Routine {
    co_await eng::NextPhysicsStep();
    ++*n;
  }(&physicsSteps));
  world.RunFrame(0.01f);  // no physics step yet
  EXPECT_EQ(physicsSteps, 0);
  world.RunFrame(0.01f);
  EXPECT_EQ(physicsSteps, 1);
  EXPECT_EQ(untilSteps, 0);
  flag = true;
  world.RunFrame(0.01f);
  EXPECT_EQ(untilSteps, 1);
}

TEST_F(RoutineTest, MissingReferenceEndsOnlyThatRoutine) {
  struct Broken : eng::Component {
    ENG_COMPONENT_NO_OPS(Broken, eng::Component)
    eng::Ref<eng::GameObject> target;
    eng::Routine Go() {
      co_await eng::NextFrame();
      target->SetActive(false);
    }
  };
  auto* b = world.CreateObject("b").AddComponent<Broken>();
  b->StartCoroutine(b->Go());
  waiter->StartCoroutine(waiter->ScaledOnce(0.0));
  world.RunFrame(kFrame);
  EXPECT_TRUE(eng::Log::Contains("Broken.routine: missing reference"));
  EXPECT_EQ(waiter->steps, 1);
}
