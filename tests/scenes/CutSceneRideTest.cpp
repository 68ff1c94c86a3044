/*
 * Plays the "AnimationScene" cut scene at a fixed 60 frames a second and checks the car, its
 * riders, the explosion and the cameras at set moments. The waits add up, so the checks fall at
 * 0.2, 0.5, 2.0, 2.4 and 3.4 s after loading, and changing one wait moves every later check.
 */
#include <gtest/gtest.h>

#include "combat/MoveTowards.h"
#include "engine/core/World.h"
#include "modes/startmission_qx08.h"
#include "player/SmoothFollow.h"
#include "scenes/Builds.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(CutSceneRide, TheCarWaitsForItsRidersThenDrivesItsPathWithTheExplosionAndTheFollowCamera) {
  eng::World world;
  world.SetBuild(scenes::MakeBuild("screens"));
  // The flag is static, so it has to be false before the load for the later true to prove
  // anything.
  ASSERT_FALSE(startmission_qx08::isMissionStarted);
  ASSERT_TRUE(world.LoadSceneNow(world.build().IndexOf("AnimationScene")));
  eng::GameObject& car = *world.Find("CutSceneCar");
  world.RunFor(0.2, kFrame);
  EXPECT_TRUE(startmission_qx08::isMissionStarted) << "set when the movers start in this scene";
  EXPECT_EQ(car.transform().position().z, -20.0f) << "waiting for its riders";
  EXPECT_TRUE(world.Find("Rider1")->activeSelf());
  world.RunFor(0.3, kFrame);
  // Looked up as a child of the car, which still reaches the rider once it is inactive.
  EXPECT_FALSE(car.transform().Find("Rider1")->gameObject().activeSelf());
  EXPECT_FALSE(car.transform().Find("Rider2")->gameObject().activeSelf());
  EXPECT_EQ(car.GetComponent<MoveTowards>()->unActiveChildObjects, 2) << "each rider counts once";
  EXPECT_TRUE(world.trace().Contains("log", "DeAcriveChild2"));
  EXPECT_TRUE(car.GetComponent<MoveTowards>()->isMove);
  world.RunFor(1.5, kFrame);
  // Absent at 2.0 s and present at 2.4 s: the two checks bracket the second waypoint.
  EXPECT_FALSE(world.Find("CarExplosion"));
  world.RunFor(0.4, kFrame);
  EXPECT_TRUE(world.Find("CarExplosion")) << "past its second waypoint";
  EXPECT_FALSE(world.Find("MainCamera")->GetComponent<SmoothFollow>()->enabled());
  world.RunFor(1.0, kFrame);
  EXPECT_TRUE(world.Find("MainCamera")->GetComponent<SmoothFollow>()->enabled()) << "past its third";
  EXPECT_EQ(car.GetComponent<MoveTowards>()->unActiveChildObjects, 2);
  EXPECT_EQ(world.activeSceneName(), "AnimationScene");
}

}  // namespace
