/*
 * Checks how an eng::World runs coroutines owned by components: when a wait ends, in what order
 * due routines resume, what drops them, and that a warmed-up world allocates nothing for them. The
 * tests start routines on small components, advance the world by frames of a set length, then read
 * step counters or the shared Events() list. Since that list lives outside the worlds, it has to
 * be cleared before a run whose entries are counted. Several tests build a world of their own per
 * case, so that clock and objects start afresh.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "CoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

using namespace coretest;

namespace {
struct Waiter : eng::Component {
  ENG_COMPONENT_NO_OPS(Waiter, eng::Component)
  int steps = 0;
  // Leaves two traces: steps for tests whose component stays alive, and an event for those that
  // destroy the component and can no longer read its fields.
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
  // The stop is called while this body is running, so the body goes on to its next co_await and
  // ends there, leaving steps at 1.
  eng::Routine StopsItself() {
    ++steps;
    StopAllCoroutines();
    co_await eng::NextFrame();
    ++steps;  // never reached
  }
  // The first wait comes after the increment, so StartCoroutine itself runs this part and steps is
  // already 1 when it returns.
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
  // Must stay declared after world: members are initialised in declaration order, and this
  // initialiser creates its object in world.
  Waiter* waiter = world.CreateObject("w").AddComponent<Waiter>();
};
}  // namespace

TEST_F(RoutineTest, ScaledWaitFollowsTheTimeScale) {
  struct Case {
    float scale;
    int framesToResume;  // at 0.1 s frames, for a 1 s wait; -1 = never within 40
  };
  // Expected frames are wait / (frame * scale): 1 / (0.1 * 0.5) = 20. At scale 0 scaled time
  // stands still, so resumedAt keeps its -1.
  for (Case c : {Case{1.0f, 10}, Case{0.5f, 20}, Case{0.0f, -1}}) {
    SCOPED_TRACE(c.scale);
    // The same waiter serves all the cases, so its count has to start again from zero.
    waiter->steps = 0;
    eng::Time::setTimeScale(c.scale);
    waiter->StartCoroutine(waiter->ScaledOnce(1.0));
    int resumedAt = -1;
    for (int f = 1; f <= 40 && resumedAt < 0; ++f) {
      world.RunFrame(0.1f);
      if (waiter->steps == 1) resumedAt = f;
    }
    EXPECT_EQ(resumedAt, c.framesToResume);
    // Runs on past the resume to catch a second firing. The check is "at most 1" because the scale
    // 0 case rightly stays at 0.
    world.RunFrames(20, 0.1f);
    EXPECT_LE(waiter->steps, 1) << "a wait never fires twice";
    // Drops a wait that is still pending, as at scale 0, so it cannot add to the steps of another
    // case.
    waiter->StopAllCoroutines();
  }
}

TEST_F(RoutineTest, RealtimeWaitRunsAtTimeScaleZero) {
  eng::Time::setTimeScale(0.0f);
  waiter->StartCoroutine(waiter->RealtimeOnce(0.5));
  // Four frames make 0.4 s, short of the 0.5 s wait; the fifth reaches it although scaled time has
  // not moved.
  world.RunFrames(4, 0.1f);
  EXPECT_EQ(waiter->steps, 0);
  world.RunFrame(0.1f);
  EXPECT_EQ(waiter->steps, 1);
}

TEST_F(RoutineTest, NoWaitCompletesInTheFrameItBegan) {
  waiter->StartCoroutine(waiter->ScaledOnce(0.0));
  // Even a wait of zero suspends: the body has not gone past it when StartCoroutine returns, and
  // it resumes in the next frame run.
  EXPECT_EQ(waiter->steps, 0);
  world.RunFrame(kFrame);
  EXPECT_EQ(waiter->steps, 1);
}

TEST_F(RoutineTest, ResumeInStartOrder) {
  waiter->StartCoroutine(waiter->Tagged("first"));
  auto* other = world.CreateObject("o").AddComponent<Waiter>();
  // Started on another component between two of waiter's routines, so the expected order shows
  // that start order holds across owners and is not grouped by component.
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
    // Stops at 0.2 s of the 0.5 s wait, so the action hits a pending routine. The ten frames after
    // it go well past the deadline.
    w.RunFrames(2, 0.1f);
    Events().clear();
    c.act(*wt);
    w.RunFrames(10, 0.1f);
    // Counts events and not wt->steps, because wt may no longer point to a live component after
    // the destroy cases.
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
  // Switching the object on again shows that the routine was dropped and not merely paused: steps
  // stays at 1 over the next frames.
  waiter->gameObject().SetActive(true);
  world.RunFrames(3, kFrame);
  EXPECT_EQ(waiter->steps, 1);
}

TEST_F(RoutineTest, NamedRoutinesResolveThroughTheClassTable) {
  auto* r = world.CreateObject("r").AddComponent<Recorder>();
  r->StartCoroutine("Delay");
  r->StartCoroutine("NoSuchRoutine");
  EXPECT_TRUE(eng::Log::Contains("Recorder has no routine NoSuchRoutine"));
  // The stop falls 0.5 s after the start, and nothing is recorded in the second that follows. The
  // fresh start below does record within 1.05 s, so the silence comes from the stop.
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
  // The lambda takes pointers as parameters and captures nothing: parameters are copied into the
  // coroutine frame, while captures would stay in the lambda object, which is gone by the time the
  // routine resumes.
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
  // The second 0.01 s frame completes the time for one physics step, and the routine resumes in
  // that same frame.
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
      // target is never assigned, so this access fails after the first wait, inside the world's
      // resume pass and not inside StartCoroutine.
      target->SetActive(false);
    }
  };
  auto* b = world.CreateObject("b").AddComponent<Broken>();
  b->StartCoroutine(b->Go());
  waiter->StartCoroutine(waiter->ScaledOnce(0.0));
  world.RunFrame(kFrame);
  EXPECT_TRUE(eng::Log::Contains("Broken.routine: missing reference"));
  // waiter's routine was started after the failing one and still finishes in the same frame, so
  // the failure does not cut the pass short.
  EXPECT_EQ(waiter->steps, 1);
}

namespace {
// Frames until a scaled wait, a delayed call and a delayed destroy of the same
// duration each fire, started between frames after a few frames of play.
struct DeadlineRun {
  // A value of -1 means that the deadline was not met within the frames run.
  int wait = -1, invoke = -1, destroy = -1;
};

// The caller must clear Events() first, since the invoke frame is found by counting "r.Ping" in
// the shared list. The seven frames run beforehand make the deadlines start from a clock that is
// not at zero, where rounding has already built up.
DeadlineRun RunDeadlines(float frame, double seconds, float scale) {
  eng::World w;
  eng::Time::setTimeScale(scale);
  w.RunFrames(7, frame);
  auto* waiter = w.CreateObject("w").AddComponent<Waiter>();
  auto* rec = w.CreateObject("r").AddComponent<Recorder>();
  eng::GameObject& doomed = w.CreateObject("doomed");
  // The handle can still be tested once the object is destroyed, which the plain reference cannot;
  // it turns false at that point.
  eng::Ref<eng::GameObject> handle(&doomed);
  waiter->StartCoroutine(waiter->ScaledOnce(seconds));
  rec->Invoke("Ping", seconds);
  eng::Destroy(&doomed, seconds);
  DeadlineRun run;
  for (int f = 1; f <= 400; ++f) {
    w.RunFrame(frame);
    if (run.wait < 0 && waiter->steps == 1) run.wait = f;
    if (run.invoke < 0 && Count("r.Ping") == 1) run.invoke = f;
    if (run.destroy < 0 && !handle) run.destroy = f;
  }
  return run;
}
}  // namespace

TEST_F(RoutineTest, DeadlinesAreMetInTheFrameThatReachesThemWithinFloatPrecision) {
  struct Case {
    float frame;
    double seconds;
    float scale;
    int frames;
  };
  // Float rounding must not cost a frame: 0.02f is slightly below 0.02, so five frames sum to just
  // under 0.1, yet 5 is expected and not 6. A real shortfall does cost one: 0.021 s needs 2
  // frames. A delay of 0 takes 1 frame, and half scale turns 50 frames into 100.
  const Case cases[] = {
      {0.02f, 1.0, 1.0f, 50},     {0.02f, 0.1, 1.0f, 5},      {0.02f, 0.1f, 1.0f, 5},
      {0.02f, 0.3, 1.0f, 15},     {1.0f / 60, 1.0, 1.0f, 60}, {1.0f / 60, 0.1, 1.0f, 6},
      {0.1f, 0.3, 1.0f, 3},       {0.05f, 2.0, 1.0f, 40},     {0.02f, 1.0, 0.5f, 100},
      {0.02f, 0.021, 1.0f, 2},    {0.02f, 0.0, 1.0f, 1},      {1.0f / 30, 3.0, 1.0f, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << " seconds " << c.seconds << " scale " << c.scale);
    Events().clear();
    DeadlineRun run = RunDeadlines(c.frame, c.seconds, c.scale);
    EXPECT_EQ(run.wait, c.frames);
    EXPECT_EQ(run.invoke, c.frames);
    EXPECT_EQ(run.destroy, c.frames);
  }
}

TEST_F(RoutineTest, WaitsDueInOneFrameResumeInStartOrderWhateverTheirDeadlines) {
  struct Local : eng::Component {
    ENG_COMPONENT_NO_OPS(Local, eng::Component)
  };
  auto* owner = world.CreateObject("l").AddComponent<Local>();
  bool flag = false;
  // Captures nothing, so all the routine needs is copied into its frame as parameters. The tags
  // are string literals and outlive it.
  auto timed = [](const char* tag, double s, bool* set) -> eng::Routine {
    co_await eng::Wait(s);
    Events().push_back(tag);
    if (set) *set = true;
  };
  auto realtime = [](const char* tag, double s) -> eng::Routine {
    co_await eng::WaitRealtime(s);
    Events().push_back(tag);
  };
  auto until = [](const char* tag, bool* f) -> eng::Routine {
    co_await eng::Until([f] { return *f; });
    Events().push_back(tag);
  };
  owner->StartCoroutine(timed("a 0.30", 0.30, &flag));  // its resume lets the condition below pass
  owner->StartCoroutine(until("b until", &flag));
  owner->StartCoroutine(timed("c 0.25", 0.25, nullptr));
  owner->StartCoroutine(realtime("d real 0.28", 0.28));
  owner->StartCoroutine(timed("e 0.50", 0.50, nullptr));
  owner->StartCoroutine(timed("f 0.05", 0.05, nullptr));
  // One 0.3 s frame makes all but "e 0.50" due at once. "f 0.05" has the earliest deadline but
  // still comes last, because it was started last.
  world.RunFrame(0.3f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"a 0.30", "b until", "c 0.25", "d real 0.28", "f 0.05"}));
  world.RunFrame(0.3f);
  EXPECT_EQ(Events().back(), "e 0.50");
  EXPECT_EQ(world.routines().pending(), 0u);
}

TEST_F(RoutineTest, StoppedLongWaitsLeaveNothingPending) {
  for (int i = 0; i < 1000; ++i) {
    eng::RoutineId id = waiter->StartCoroutine(waiter->ScaledOnce(1000.0));
    // Stops the odd-numbered half by id, which leaves 500 of the 1000 pending.
    if (i % 2) waiter->StopCoroutine(id);
  }
  EXPECT_EQ(world.routines().pending(), 500u);
  waiter->StopAllCoroutines();
  EXPECT_EQ(world.routines().pending(), 0u);
  world.RunFrames(3, kFrame);
  waiter->StartCoroutine(waiter->ScaledOnce(0.01));
  world.RunFrame(kFrame);
  EXPECT_EQ(waiter->steps, 1) << "the pool serves a new routine";
}

namespace {
// Awaits the next physics step from inside a physics step, or in a loop.
struct Stepper : eng::Component {
  ENG_COMPONENT_NO_OPS(Stepper, eng::Component)
  bool startInStep = false;
  std::vector<uint64_t> resumedAfter;  // physics steps run at each resume
  void FixedUpdate() override {
    if (!startInStep) return;
    // Cleared before the start so that later steps do not start the routine again.
    startInStep = false;
    StartCoroutine(Once());
  }
  eng::Routine Once() {
    co_await eng::NextPhysicsStep();
    // Reads the step count at the moment of resuming, which tells a resume after the starting step
    // from one after the next.
    resumedAfter.push_back(gameObject().world().clock().physicsSteps);
  }
  eng::Routine Loop() {
    for (;;) {
      co_await eng::NextPhysicsStep();
      resumedAfter.push_back(gameObject().world().clock().physicsSteps);
    }
  }
};
}  // namespace

TEST_F(RoutineTest, NextPhysicsStepAwaitedInsideAStepResumesAfterTheFollowingStep) {
  for (float frame : {0.02f, 0.04f, 0.1f}) {
    SCOPED_TRACE(frame);
    eng::World w;
    auto* s = w.CreateObject("s").AddComponent<Stepper>();
    s->startInStep = true;  // started in step 1
    w.RunFrames(3, frame);
    // The 0.1 s frame holds several steps, so step 2 falls in the same frame as the start. The
    // routine must still skip the end of step 1 and resume once, after step 2.
    EXPECT_EQ(s->resumedAfter, std::vector<uint64_t>{2});
  }
}

TEST_F(RoutineTest, NextPhysicsStepInALoopResumesOncePerStep) {
  auto* s = world.CreateObject("s").AddComponent<Stepper>();
  s->StartCoroutine(s->Loop());
  world.RunFrames(5, 0.04f);  // two steps a frame
  // Five frames of two steps give ten resumes, so a routine that waits again on resuming is picked
  // up by the second step of the same frame.
  EXPECT_EQ(s->resumedAfter, (std::vector<uint64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

namespace {
struct Cycler : eng::Component {
  ENG_COMPONENT(Cycler)
  int ticks = 0;
  void Tick() { ++ticks; }
  // Passes through three kinds of wait per round, and adds to the same counter as Tick.
  eng::Routine Loop(double s) {
    for (;;) {
      co_await eng::Wait(s);
      co_await eng::NextFrame();
      co_await eng::WaitRealtime(s);
      ++ticks;
    }
  }
};
// Tick is listed because InvokeRepeating finds it by name; Loop is called directly and needs no
// entry. The static local is built once, on the first call.
const eng::ClassInfo& Cycler::StaticClass() {
  static const eng::ClassInfo info("Cycler", {eng::Op("Tick", &Cycler::Tick)}, &eng::Component::StaticClass());
  return info;
}
}  // namespace

namespace {
// Starts a short routine by name every frame, as a coin does on each pickup.
struct Flasher : eng::Component {
  ENG_COMPONENT(Flasher)
  int flashes = 0;
  eng::Routine Flash() {
    co_await eng::Wait(0.1);
    ++flashes;
  }
  void Update() override { StartCoroutine("Flash"); }
};
const eng::ClassInfo& Flasher::StaticClass() {
  static const eng::ClassInfo info("Flasher", {eng::Op("Flash", &Flasher::Flash)}, &eng::Component::StaticClass());
  return info;
}
}  // namespace

namespace {
// Starts a routine named past any short buffer each frame, and now and then
// one named at length, so kept entries meet names longer than they have held.
struct Signaller : eng::Component {
  ENG_COMPONENT(Signaller)
  int turn = 0;
  int flashes = 0;
  eng::Routine Flash() {
    co_await eng::Wait(0.1);
    ++flashes;
  }
  void Update() override {
    static constexpr const char* kNames[] = {"ABlinkNamedPastTheBuffer", "AFlashWithAMuchLongerNameThanTheBlink",
                                             "AGlowNamedAtTheLengthOfThreeBlinksAndThenSomeMore"};
    ++turn;
    // Index 0, the shortest name, is the usual pick. Turns divisible by 41 take a longer one in
    // alternation: turn 41 gives 1 + 1 % 2 = 2, turn 82 gives 1 + 2 % 2 = 1.
    StartCoroutine(kNames[turn % 41 == 0 ? 1 + turn / 41 % 2 : 0]);
  }
};
const eng::ClassInfo& Signaller::StaticClass() {
  // The three names must match kNames exactly. They share one method, so flashes counts them
  // together.
  static const eng::ClassInfo info("Signaller",
                                   {eng::Op("ABlinkNamedPastTheBuffer", &Signaller::Flash),
                                    eng::Op("AFlashWithAMuchLongerNameThanTheBlink", &Signaller::Flash),
                                    eng::Op("AGlowNamedAtTheLengthOfThreeBlinksAndThenSomeMore", &Signaller::Flash)},
                                   &eng::Component::StaticClass());
  return info;
}
}  // namespace

TEST_F(RoutineTest, RoutinesStartedAndEndedOverAndOverAllocateNothingOnceWarm) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "routine frames come from the heap under AddressSanitizer";
#endif
  std::vector<Flasher*> all;
  for (int i = 0; i < 20; ++i) all.push_back(world.CreateObject("f").AddComponent<Flasher>());
  std::vector<Signaller*> named;
  for (int i = 0; i < 20; ++i) {
    named.push_back(world.CreateObject("s").AddComponent<Signaller>());
    // Staggers the components so that they reach their long names on different frames, some during
    // the counted run.
    named.back()->turn = i * 7;
  }
  world.RunFrames(60, kFrame);
  // Created after the warm-up, so what the first 60 frames allocate is left out of the count.
  coretest::AllocationCounter counter;
  world.RunFrames(120, kFrame);
  EXPECT_EQ(counter.count(), 0u);
  // One start per frame gives at most 180 flashes over both runs; the margin leaves room for those
  // still waiting at the end.
  EXPECT_GT(all[0]->flashes, 150) << "every routine ran to its end";
  EXPECT_GT(named[0]->flashes, 150) << "every long-named routine ran to its end";
}

TEST_F(RoutineTest, SteadyFramesOfRoutinesAndRepeatingCallsAllocateNothing) {
  std::vector<Cycler*> all;
  for (int i = 0; i < 200; ++i) {
    auto* c = world.CreateObject("c").AddComponent<Cycler>();
    // Spreads the waits from 0 to 0.06 s and the repeat intervals below from 0.02 to 0.1 s, so
    // that different mixes fall due from frame to frame.
    c->StartCoroutine(c->Loop(0.01 * (i % 7)));
    c->InvokeRepeating("Tick", 0.0, 0.02 * (1 + i % 5));
    // This loop stays in its first wait for the whole test, so long waits sit pending beside the
    // short ones.
    c->StartCoroutine(c->Loop(1000.0));
    all.push_back(c);
  }
  world.RunFrames(60, kFrame);
  coretest::AllocationCounter counter;
  world.RunFrames(120, kFrame);
  EXPECT_EQ(counter.count(), 0u);
  // Guards against a zero count that merely came from nothing running.
  EXPECT_GT(all[3]->ticks, 30) << "the routines and calls did run";
}
