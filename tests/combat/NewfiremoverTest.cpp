#include <gtest/gtest.h>

#include "combat/Newfiremover.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

TEST(NewfiremoverTest, AShotFliesTheWayItFacesAndGoesSixSecondsAfterItStarts) {
  eng::World world;
  eng::GameObject& shot = world.CreateObject("Shot");
  shot.transform().setRotation(eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  shot.AddComponent<Newfiremover>()->speed = 10.0f;
  world.RunFor(1.0, 0.02f);
  EXPECT_NEAR(shot.transform().position().x, 10.0f, 0.25f);
  EXPECT_NEAR(shot.transform().position().z, 0.0f, 1e-4f);

  eng::Ref<eng::GameObject> handle = &shot;
  eng::Time::setTimeScale(0.0f);
  world.RunFor(10.0, 0.02f);  // frozen time neither moves nor removes it
  EXPECT_TRUE(handle);
  eng::Time::setTimeScale(1.0f);
  // It started in the first frame, at 0.02 s of game time: it goes at 6.02 s.
  world.RunFor(5.0, 0.02f);
  EXPECT_TRUE(handle);
  world.RunFrame(0.02f);
  EXPECT_FALSE(handle);
}
