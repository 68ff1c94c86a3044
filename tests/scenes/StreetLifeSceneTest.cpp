/*
 * Watches the cars and walkers of the city build's Level8 with no player input. The fixture loads
 * the level, runs one frame and gathers the cars; the tests then step at 60 frames a second and
 * judge mainly by how far positions have changed. The queue test also stops one car through its
 * components and later sets it going again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/path/PathMover.h"
#include "missions/CharterScript.h"
#include "missions/TrafficCollision.h"
#include "scenes/Builds.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct StreetLevel : ::testing::Test {
  eng::World world;
  std::vector<eng::GameObject*> cars;
  StreetLevel() {
    world.SetBuild(scenes::MakeBuild("city"));
    world.LoadSceneNow(world.build().IndexOf("Level8"));
    world.RunFrame(kFrame);
    // Stops at the first number not found, so a gap in the numbering would drop the later cars;
    // the tests check the count before using them.
    for (int i = 1; eng::GameObject* car = world.Find("TrafficCar" + std::to_string(i)); ++i) cars.push_back(car);
  }
  eng::Vector3 At(const eng::GameObject* o) const { return o->transform().position(); }
  float Gap(const eng::GameObject* a, const eng::GameObject* b) const { return (At(a) - At(b)).magnitude(); }
};

TEST_F(StreetLevel, TrafficDrivesItsRingRoadAndNeverRunsIntoItself) {
  ASSERT_EQ(cars.size(), 6u);
  std::vector<eng::Vector3> start;
  for (eng::GameObject* car : cars) start.push_back(At(car));
  float closest = 1e9f;
  // 1800 frames are 30 s. Every pair is measured on every frame, so even a brief overlap would
  // show in `closest`.
  for (int f = 0; f < 1800; ++f) {
    world.RunFrame(kFrame);
    for (size_t i = 0; i < cars.size(); ++i)
      for (size_t j = i + 1; j < cars.size(); ++j) closest = std::min(closest, Gap(cars[i], cars[j]));
  }
  for (size_t i = 0; i < cars.size(); ++i) {
    SCOPED_TRACE(cars[i]->name());
    EXPECT_GT((At(cars[i]) - start[i]).magnitude(), 20.0f);
    const float x = At(cars[i]).x;
    EXPECT_TRUE(x > 13.5f && x < 24.5f) << x;
  }
  EXPECT_GT(closest, 4.0f);
}

TEST_F(StreetLevel, ACarQueuesBehindAStoppedCarAndDrivesOnWhenItGoes) {
  ASSERT_GE(cars.size(), 2u);
  eng::GameObject* ahead = cars[1];
  eng::GameObject* behind = cars[0];
  ahead->GetComponent<eng::PathMover>()->Pause();
  ahead->GetComponent<TrafficCollision>()->setEnabled(false);  // broken down
  world.RunFor(30.0, kFrame);
  const eng::Vector3 queued = At(behind);
  EXPECT_LT(Gap(ahead, behind), 6.0f + 2.0f);
  EXPECT_TRUE(behind->GetComponent<eng::PathMover>()->paused());
  // Being close and paused could be a passing moment, so the car must also stay within 0.01 of its
  // place for 2 s more.
  world.RunFor(2.0, kFrame);
  EXPECT_NEAR((At(behind) - queued).magnitude(), 0.0f, 0.01f);
  ahead->GetComponent<TrafficCollision>()->setEnabled(true);
  ahead->GetComponent<eng::PathMover>()->Resume();
  world.RunFor(3.0, kFrame);
  EXPECT_GT((At(behind) - queued).magnitude(), 5.0f);
}

TEST_F(StreetLevel, PedestriansWalkTheirSidewalks) {
  std::vector<eng::GameObject*> walkers;
  for (int i = 1; eng::GameObject* w = world.Find("Pedestrian" + std::to_string(i)); ++i) walkers.push_back(w);
  ASSERT_EQ(walkers.size(), 4u);
  std::vector<eng::Vector3> start;
  for (eng::GameObject* w : walkers) start.push_back(At(w));
  world.RunFor(5.0, kFrame);
  for (size_t i = 0; i < walkers.size(); ++i) {
    // Measured in a straight line from the start: 6 units in 5 s is 1.2 a second, and a walker who
    // turned back early would fall short.
    EXPECT_NEAR((At(walkers[i]) - start[i]).magnitude(), 6.0f, 0.5f) << walkers[i]->name();
    EXPECT_TRUE(walkers[i]->GetComponent<CharterScript>()->enabled());
  }
}

}  // namespace
