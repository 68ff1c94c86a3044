#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

using namespace coretest;

namespace {
eng::Build ThreeScenes() {
  eng::Build b;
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
    EXPECT_EQ(listener.calls, 6) << "each load: unloading, started; one step and one update between";
  }
}
