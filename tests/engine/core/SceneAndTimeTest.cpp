/*
 * Drives eng::World by hand, frame by frame, and checks the state of scenes, clocks, modules and
 * dying objects afterwards. eng::SceneManager and eng::Time are static and act on the current
 * world, so a test makes its world before it calls them. LoadSceneNow switches scenes at once,
 * while SceneManager::LoadScene waits for the end of the frame. Recorder components write their
 * callbacks into the shared Events() list, which has to be cleared before a test relies on its
 * contents.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

using namespace coretest;

namespace {
// Build indices follow the order of the pushes: Boot is 0, MainMenu 1, Level 2. Each scene makes
// one object named after it, such as BootRoot, so Find can tell which scene is loaded.
eng::Build ThreeScenes() {
  eng::Build b;
  // The lambda copies only the pointer, which stays valid after the return because string literals
  // live for the whole program.
  for (const char* name : {"Boot", "MainMenu", "Level"})
    b.scenes.push_back({name, [name](eng::World& w) { w.CreateObject(std::string(name) + "Root"); }});
  return b;
}

struct StepCounter : eng::Component {
  ENG_COMPONENT_NO_OPS(StepCounter, eng::Component)
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};
}  // namespace

TEST(Scenes, LastValidRequestOfTheFrameWins) {
  eng::World w;
  w.SetBuild(ThreeScenes());
  w.LoadSceneNow(0);
  eng::SceneManager::LoadScene("Level");
  eng::SceneManager::LoadScene(1);
  // This name and index 9 match no scene in the build. Both requests are logged and leave the
  // pending one for index 1 in place, so MainMenu loads.
  eng::SceneManager::LoadScene("Nowhere");
  eng::SceneManager::LoadScene(9);
  EXPECT_EQ(w.activeSceneIndex(), 0) << "loads wait for the end of the frame";
  w.RunFrame(kFrame);
  EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "MainMenu");
  EXPECT_TRUE(eng::Log::Contains("no scene named Nowhere"));
  EXPECT_TRUE(eng::Log::Contains("no scene at build index 9"));
  EXPECT_EQ(w.Find("BootRoot"), nullptr) << "the old scene's objects are gone";
  EXPECT_NE(w.Find("MainMenuRoot"), nullptr);
  EXPECT_EQ(eng::SceneManager::sceneCountInBuildSettings(), 3);
}

TEST(Time, PhysicsStepsFollowScaledTimeAndTheFixedStep) {
  struct Case {
    float scale;
    float fixedStep;
    int expectedSteps;  // over 10 frames of 0.02 s
  };
  // Ten frames give 0.2 s of real time. At scale 0.5 that is 0.1 s of scaled time, or 5 steps of
  // 0.02 s; at scale 1 with a 0.01 s step it is 20 steps.
  for (Case c : {Case{1.0f, 0.02f, 10}, Case{0.0f, 0.02f, 0}, Case{0.5f, 0.02f, 5}, Case{1.0f, 0.01f, 20}}) {
    SCOPED_TRACE(testing::Message() << c.scale << " " << c.fixedStep);
    eng::World w;
    auto* s = w.CreateObject("s").AddComponent<StepCounter>();
    eng::Time::setTimeScale(c.scale);
    eng::Time::setFixedDeltaTime(c.fixedStep);
    w.RunFrames(10, 0.02f);
    EXPECT_EQ(s->steps, c.expectedSteps);
  }
}

TEST(Time, ClocksAndTracedTimeScale) {
  eng::World w;
  eng::Time::setTimeScale(0.0f);
  w.RunFrames(5, 0.1f);
  EXPECT_DOUBLE_EQ(eng::Time::time(), 0.0);
  EXPECT_NEAR(eng::Time::realtimeSinceStartup(), 0.5, 1e-6);
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(eng::Time::unscaledDeltaTime(), 0.1f);
  // A negative scale is held at 0. The value was 0 already, so the trace below keeps its single
  // entry from the first call.
  eng::Time::setTimeScale(-1.0f);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_EQ(w.trace().Texts("timescale"), std::vector<std::string>{"0"});
}

namespace {
enum class Hook { PhysicsStep, FrameUpdate, SceneStarted, SceneUnloading };

// Makes another module on first use from inside one of its own hooks.
template <int N>
struct Late : eng::WorldSystem {
  explicit Late(eng::World&) {}
};
struct Maker : eng::WorldSystem {
  explicit Maker(eng::World& w) : world(w) {}
  eng::World& world;
  Hook hook = Hook::PhysicsStep;
  // Each Late<N> is a type of its own, so the first matching call adds three modules while the
  // world is still running the hook; later calls find them already made.
  void make(Hook h) {
    if (h == hook) world.System<Late<0>>(), world.System<Late<1>>(), world.System<Late<2>>();
  }
  void PhysicsStep(float) override { make(Hook::PhysicsStep); }
  void FrameUpdate(float) override { make(Hook::FrameUpdate); }
  void SceneStarted() override { make(Hook::SceneStarted); }
  void SceneUnloading() override { make(Hook::SceneUnloading); }
};
struct Listener : eng::WorldSystem {
  explicit Listener(eng::World&) {}
  int calls = 0;
  void PhysicsStep(float) override { ++calls; }
  void FrameUpdate(float) override { ++calls; }
  void SceneStarted() override { ++calls; }
  void SceneUnloading() override { ++calls; }
};
}  // namespace

TEST(Modules, OneMadeInsideAModuleHookLeavesTheOthersCalled) {
  for (Hook hook : {Hook::PhysicsStep, Hook::FrameUpdate, Hook::SceneStarted, Hook::SceneUnloading}) {
    SCOPED_TRACE(static_cast<int>(hook));
    eng::World w;
    w.SetBuild(ThreeScenes());
    w.System<Maker>().hook = hook;
    auto& listener = w.System<Listener>();
    w.LoadSceneNow(0);
    w.RunFrame(0.02f);
    w.LoadSceneNow(1);
    EXPECT_NE(w.FindSystem<Late<2>>(), nullptr);
    // The first load counts an unloading even though no scene came before it, so the sum is 2 + 2
    // + 2.
    EXPECT_EQ(listener.calls, 6) << "each load: unloading, started; one step and one update between";
  }
}

namespace {
// Leaves something behind while it is taken down.
struct Litterer : eng::Component {
  ENG_COMPONENT_NO_OPS(Litterer, eng::Component)
  void OnDisable() override { litter("Shade"); }
  void OnDestroy() override { litter("Ghost"); }
  // Makes a root object, a child under it and a waiting coroutine, so the unload also has to clear
  // things that did not exist when it began.
  void litter(const std::string& name) {
    eng::GameObject& o = gameObject().world().CreateObject(name);
    o.AddComponent<Recorder>()->label = name;
    gameObject().world().CreateObject(name + "Child", &o.transform()).AddComponent<Recorder>()->label = name;
    o.AddComponent<Recorder>()->StartCoroutine("Delay");
  }
};

eng::Build LitterBuild() {
  eng::Build b;
  b.scenes.push_back({"Old", [](eng::World& w) {
                        auto& root = w.CreateObject("Root");
                        root.AddComponent<Litterer>();
                        w.CreateObject("Kid", &root.transform()).AddComponent<Litterer>();
                      }});
  b.scenes.push_back({"New", [](eng::World& w) { w.CreateObject("Fresh"); }});
  return b;
}
}  // namespace

TEST(Scenes, ObjectsMadeWhileASceneUnloadsGoWithIt) {
  Events().clear();
  eng::World w;
  w.SetBuild(LitterBuild());
  w.LoadSceneNow(0);
  w.RunFrame(kFrame);
  eng::SceneManager::LoadScene("New");
  w.RunFrame(kFrame);
  EXPECT_EQ(w.activeSceneName(), "New");
  for (const char* name : {"Shade", "Ghost", "ShadeChild", "GhostChild"}) EXPECT_EQ(w.Find(name), nullptr) << name;
  EXPECT_EQ(w.objectCount(), 1u);
  EXPECT_EQ(w.routines().pending(), 0u);
  // Gives a leftover coroutine or delayed callback time to show itself. Neither scene places a
  // Recorder, so any event would come from a littered object.
  w.RunFrames(120, kFrame);
  EXPECT_TRUE(Events().empty()) << "no callback of theirs ever runs";
}

TEST(Scenes, UnloadTakesEachTreeDownInCreationOrder) {
  Events().clear();
  eng::Build b;
  b.scenes.push_back({"Old", [](eng::World& w) {
                        for (const char* root : {"a", "b"}) {
                          auto& r = w.CreateObject(root);
                          r.AddComponent<Recorder>()->label = root;
                          w.CreateObject("child", &r.transform()).AddComponent<Recorder>()->label =
                              std::string(root) + "1";
                        }
                      }});
  b.scenes.push_back({"New", [](eng::World&) {}});
  eng::World w;
  w.SetBuild(b);
  w.LoadSceneNow(0);
  w.RunFrame(kFrame);
  Events().clear();
  w.LoadSceneNow(1);
  // Within a tree the parent goes before the child, and OnDisable reaches the whole tree before
  // the first OnDestroy. Tree b is not touched until tree a is finished.
  EXPECT_EQ(Events(), (std::vector<std::string>{"a.OnDisable", "a1.OnDisable", "a.OnDestroy", "a1.OnDestroy",
                                                 "b.OnDisable", "b1.OnDisable", "b.OnDestroy", "b1.OnDestroy"}));
  EXPECT_EQ(w.objectCount(), 0u);
  EXPECT_EQ(w.FindObjectOfType<Recorder>(), nullptr);
}

namespace {
// Parents a new object under its own, dying, object.
struct Nester : eng::Component {
  ENG_COMPONENT_NO_OPS(Nester, eng::Component)
  eng::Ref<eng::GameObject> adopted;
  // The object is already going down here, so the new child and the adopted one both join a tree
  // whose teardown has begun.
  void OnDestroy() override {
    eng::World& w = gameObject().world();
    w.CreateObject("Late", &transform()).AddComponent<Recorder>()->label = "late";
    if (adopted) adopted->transform().SetParent(&transform());
  }
};
}  // namespace

TEST(Destroy, ObjectsParentedUnderADyingObjectGoWithIt) {
  Events().clear();
  eng::World w;
  auto& survivor = w.CreateObject("Survivor");
  auto& first = w.CreateObject("First");
  auto& second = w.CreateObject("Second");
  auto& adopted = w.CreateObject("Adopted");
  adopted.AddComponent<Recorder>()->label = "adopted";
  first.AddComponent<Nester>();
  // The Nester on First keeps an empty reference and so only makes a child; this one also pulls in
  // an object that was not itself passed to Destroy.
  second.AddComponent<Nester>()->adopted = &adopted;
  w.RunFrame(kFrame);
  eng::Destroy(&first);
  eng::Destroy(&second);
  w.RunFrame(kFrame);
  EXPECT_EQ(w.objectCount(), 1u);
  EXPECT_EQ(w.Find("Late"), nullptr);
  EXPECT_EQ(w.Find("Adopted"), nullptr);
  EXPECT_EQ(Count("adopted.OnDestroy"), 1);
  EXPECT_EQ(survivor.transform().childCount(), 0);
}

TEST(Worlds, CurrentWorldAndLogSinkFollowTheNewestLiveWorldInAnyEndingOrder) {
  // World 2 is the newest. With {1, 0, 2} it stays current through the first two endings, and then
  // there is none.
  const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {0, 2, 1}, {1, 2, 0}};
  for (const auto& order : orders) {
    SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
    std::vector<std::unique_ptr<eng::World>> worlds;
    for (int i = 0; i < 3; ++i) worlds.push_back(std::make_unique<eng::World>());
    std::vector<bool> alive(3, true);
    for (int gone : order) {
      worlds[static_cast<size_t>(gone)].reset();
      alive[static_cast<size_t>(gone)] = false;
      eng::World* newest = nullptr;
      for (int i = 0; i < 3; ++i)
        if (alive[static_cast<size_t>(i)]) newest = worlds[static_cast<size_t>(i)].get();
      EXPECT_EQ(eng::World::Current(), newest);
      eng::Log::Write("after " + std::to_string(gone));
      if (newest) {
        EXPECT_TRUE(newest->trace().Contains("log", "after " + std::to_string(gone)));
      }
    }
  }
  // With no world alive Current gives null, as the loop checked, but Get throws.
  EXPECT_THROW(eng::World::Get(), eng::MissingReference);
}

TEST(Time, RunForRunsTheFramesThatReachTheTimeWithinFloatPrecision) {
  struct Case {
    double seconds;
    float frame;
    uint64_t frames;
  };
  // The float 0.02f is slightly below 0.02, so 50 frames add up to just under 1 s, and an exact
  // comparison would run a 51st. In the 0.021 case one frame falls short by a real 0.001 s, so a
  // second one runs.
  for (Case c : {Case{1.0, 0.02f, 50}, Case{0.1, 0.02f, 5}, Case{1.0, 1.0f / 60, 60}, Case{0.021, 0.02f, 2},
                 Case{0.0, 0.02f, 0}}) {
    SCOPED_TRACE(testing::Message() << c.seconds << " at " << c.frame);
    eng::World w;
    w.RunFor(c.seconds, c.frame);
    EXPECT_EQ(eng::Time::frameCount(), c.frames);
  }
}
