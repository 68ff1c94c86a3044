/*
 * Puts a body on Level4's stunt trigger and follows the hand-over between two scripts on the main
 * camera: SmoothFollow takes over from VehicleCamera while time is slowed, then hands back. Level3
 * and Level5 are loaded in worlds of their own to show that they have no such trigger.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleCamera.h"
#include "player/SmoothFollow.h"
#include "scenes/Builds.h"

// Level4's street: a body driven into the stunt trigger shows the stunt view
// through the main camera's follow script, in slow time, for 2 s.
TEST(StuntCameraScene, Level4ShowsTheStuntViewOnce) {
  eng::World w;
  w.SetBuild(scenes::MakeBuild("city"));
  ASSERT_TRUE(w.LoadSceneNow(w.build().IndexOf("Level4")));
  w.RunFrames(3, 0.02f);
  eng::GameObject& cam = *w.FindWithTag("MainCamera");
  auto* follow = cam.GetComponent<SmoothFollow>();
  auto* controller = cam.GetComponent<eng::VehicleCamera>();
  ASSERT_NE(follow, nullptr);
  EXPECT_FALSE(follow->enabled());
  ASSERT_NE(w.Find("StuntTrigger"), nullptr);
  for (const char* level : {"Level3", "Level5"}) {
    eng::World other;
    other.SetBuild(scenes::MakeBuild("city"));
    ASSERT_TRUE(other.LoadSceneNow(other.build().IndexOf(level)));
    EXPECT_EQ(other.Find("StuntTrigger"), nullptr) << level;
  }

  eng::GameObject& body = w.CreateObject("Driven");
  // Kinematic, so gravity does not pull it off the trigger.
  body.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  body.AddComponent<eng::BoxCollider>()->setSize({2, 1, 4});
  body.transform().setPosition(w.Find("StuntTrigger")->transform().position());
  w.RunFrames(3, 0.02f);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.1f);
  EXPECT_TRUE(follow->enabled());
  EXPECT_FALSE(controller->enabled());
  EXPECT_EQ(follow->target.get(), &w.Find("StuntCam")->transform());
  // 2 s of game time at a scale of 0.1 take 20 s of frames; the other 0.5 s is margin.
  w.RunFor(20.5, 0.02f);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_FALSE(follow->enabled());
  EXPECT_TRUE(controller->enabled());
  // With the trigger gone the view cannot start again.
  EXPECT_EQ(w.Find("StuntTrigger"), nullptr);
}
