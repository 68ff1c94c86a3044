/*
 * Checks when the lifecycle callbacks of a component run as a world is stepped by hand. Each test
 * sets up objects with recording components, runs a number of frames and compares the shared event
 * log with the expected order or counts. The log outlives the worlds, so the fixture empties it
 * before each test, and tests empty it again after setup to look at later events alone. The last
 * test measures heap use instead of events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "CoreTestSupport.h"
#include "engine/core/Log.h"

using namespace coretest;

namespace {
struct LifecycleTest : ::testing::Test {
  void SetUp() override { Events().clear(); }
  eng::World world;
};

// Scene builder with two recorders, one of them on an inactive object.
eng::Build TwoObjectBuild() {
  eng::Build b;
  // The builder runs during the scene load, and callbacks wait until it has returned. That is why
  // a is already awoken under its new label, and why b, switched off before the end, gets no Awake
  // although its recorder was added while it was active.
  b.scenes.push_back({"Level", [](eng::World& w) {
                        w.CreateObject("a").AddComponent<Recorder>()->label = "a";
                        auto& off = w.CreateObject("b");
                        off.AddComponent<Recorder>()->label = "b";
                        off.SetActive(false);
                      }});
  return b;
}
}  // namespace

TEST_F(LifecycleTest, FrameRunsCallbacksInTheSettledOrder) {
  world.CreateObject("a").AddComponent<Recorder>()->label = "a";
  // Drops the lines that AddComponent has just logged, so the comparison covers the frame alone.
  Events().clear();
  world.RunFrame(0.02f);  // exactly one physics step
  std::vector<std::string> expected = {"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnGUI"};
  EXPECT_EQ(Events(), expected);
}

TEST_F(LifecycleTest, SceneLoadAwakesAllThenEnablesAllAndStartsNextFrame) {
  world.SetBuild(TwoObjectBuild());
  world.LoadSceneNow(0);
  // The whole log is compared, so this also shows that loading runs no Start and calls nothing on
  // b.
  std::vector<std::string> atLoad = {"a.Awake", "a.OnEnable"};
  EXPECT_EQ(Events(), atLoad);
  world.RunFrame(kFrame);
  EXPECT_EQ(Count("a.Start"), 1);
  EXPECT_EQ(Count("b.Awake"), 0) << "an inactive object is not awoken";
}

TEST_F(LifecycleTest, StartTiming) {
  struct Case {
    const char* name;
    bool componentEnabledAtLoad;
    bool objectActiveAtLoad;
  };
  const Case cases[] = {{"live", true, true}, {"disabled component", false, true}, {"inactive object", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Events().clear();
    // A world per case keeps earlier recorders, which share the label "r", out of the counts.
    eng::World w;
    auto& o = w.CreateObject("x");
    auto* r = o.AddComponent<Recorder>();
    r->setEnabled(c.componentEnabledAtLoad);
    o.SetActive(c.objectActiveAtLoad);
    w.RunFrames(3, kFrame);
    bool live = c.componentEnabledAtLoad && c.objectActiveAtLoad;
    EXPECT_EQ(Count("r.Start"), live ? 1 : 0);
    // Both switches go on in each case, whichever one was off. For the live case this changes
    // nothing and its count stays at 1.
    r->setEnabled(true);
    o.SetActive(true);
    EXPECT_EQ(Count("r.Start"), live ? 1 : 0) << "start waits for the next frame's start pass";
    w.RunFrame(kFrame);
    EXPECT_EQ(Count("r.Start"), 1);
    r->setEnabled(false);
    r->setEnabled(true);
    w.RunFrames(2, kFrame);
    EXPECT_EQ(Count("r.Start"), 1) << "a re-enable never reruns start";
  }
}

TEST_F(LifecycleTest, ActivationCascadesThroughTheSubtree) {
  auto& root = world.CreateObject("root");
  auto& child = world.CreateObject("child", &root.transform());
  child.AddComponent<Recorder>()->label = "c";
  world.RunFrame(kFrame);
  Events().clear();

  root.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  // The cascade reaches the child's component although only the root's own switch changed; the
  // child's activeSelf stays true.
  EXPECT_EQ(Events(), std::vector<std::string>{"c.OnDisable"});
  world.RunFrame(kFrame);
  EXPECT_EQ(Count("c.Update"), 0);

  root.SetActive(true);
  EXPECT_EQ(Count("c.OnEnable"), 1);
  EXPECT_EQ(Count("c.Awake"), 0) << "awake runs once";
  world.RunFrame(kFrame);
  EXPECT_EQ(Count("c.Update"), 1);

  // Switches the child off before the root goes off and on again, so the root's return must
  // respect the child's own flag.
  child.SetActive(false);
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_FALSE(child.activeInHierarchy()) << "a child switched off itself stays off";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallbacks) {
  auto* r = world.CreateObject("a").AddComponent<Recorder>();
  world.RunFrame(kFrame);
  r->setEnabled(false);
  Events().clear();
  // A frame of 0.02 s includes a physics step, so FixedUpdate is covered by the empty log as well.
  world.RunFrames(2, 0.02f);
  EXPECT_TRUE(Events().empty());
}

TEST_F(LifecycleTest, ComponentsAddedDuringAPassArePickedUpNextPass) {
  struct Spawner : eng::Component {
    ENG_COMPONENT_NO_OPS(Spawner, eng::Component)
    bool done = false;
    // The flag limits this to one spawn; without it the second frame would add another recorder.
    void Update() override {
      if (done) return;
      done = true;
      gameObject().world().CreateObject("late").AddComponent<Recorder>()->label = "late";
    }
  };
  world.CreateObject("s").AddComponent<Spawner>();
  world.RunFrame(kFrame);
  // The new recorder joined while the Update pass was running, so it has to wait for the next
  // frame, where Start and Update both reach it.
  EXPECT_EQ(Count("late.Update"), 0);
  EXPECT_EQ(Count("r.Awake"), 1) << "awake runs inside AddComponent, before the label is set";
  world.RunFrame(kFrame);
  EXPECT_EQ(Count("late.Start"), 1);
  EXPECT_EQ(Count("late.Update"), 1);
}


namespace {
// Switches on a waiting component from its Start, as a race's countdown
// routine switches on the rivals' followers.
struct Starter : eng::Component {
  ENG_COMPONENT_NO_OPS(Starter, eng::Component)
  eng::Component* next = nullptr;
  void Start() override {
    if (next) next->setEnabled(true);
  }
};
}  // namespace

// Rounds of components that start others from their Start: once one round
// has run, the start lists have room for the next and nothing allocates.
TEST_F(LifecycleTest, StartsQueuedFromStartsAllocateNothingOnceWarm) {
  constexpr int kRounds = 3, kEach = 24;
  std::vector<Starter*> first[kRounds], second[kRounds];
  for (int r = 0; r < kRounds; ++r)
    for (int i = 0; i < kEach; ++i) {
      // Creates 3 x 24 objects with two starters each and disables them at once, so no Start has
      // run before the measured rounds.
      eng::GameObject& o = world.CreateObject("starter");
      Starter* a = o.AddComponent<Starter>();
      Starter* b = o.AddComponent<Starter>();
      a->setEnabled(false);
      b->setEnabled(false);
      a->next = b;
      first[r].push_back(a);
      second[r].push_back(b);
    }
  world.RunFrames(2, 0.02f);
  size_t made = 0;
  for (int r = 0; r < kRounds; ++r) {
    coretest::AllocationCounter counter;
    for (Starter* a : first[r]) a->setEnabled(true);
    // Two frames per round: the first runs the Starts of the first group, which enable the second
    // group, and the next leaves time for the Starts queued by that.
    world.RunFrames(2, 0.02f);
    // Round 0 may allocate while the lists grow; only rounds 1 and 2 are added up.
    if (r > 0) made += counter.count();
    for (Starter* b : second[r]) EXPECT_TRUE(b->isActiveAndEnabled());
  }
  EXPECT_EQ(made, 0u);
}
