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
