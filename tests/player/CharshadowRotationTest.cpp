#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "modes/SwatControllertest.h"
#include "player/CharshadowRotation.h"
#include "player/ThirdPersonPlayerControl.h"

TEST(CharshadowRotation, StartsAtHeadingZeroThenFollowsTheHeadingAsAYaw) {
  eng::World w;
  SwatControllertest::yRotation = 180.0f;
  eng::GameObject& model = w.CreateObject("Model");
  model.transform().setLocalEulerAngles({30.0f, 45.0f, 10.0f});
  model.AddComponent<CharshadowRotation>();
  w.RunFrame(0.02f);
  EXPECT_EQ(SwatControllertest::yRotation, 0.0f);
  for (float heading : {-90.0f, 180.0f, 90.0f, 0.0f}) {
    SwatControllertest::yRotation = heading;
    w.RunFrame(0.02f);
    const eng::Vector3 forward = model.transform().forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f) << heading;  // no pitch or roll
    EXPECT_NEAR(forward.x, heading == 90.0f ? 1.0f : heading == -90.0f ? -1.0f : 0.0f, 1e-5f) << heading;
    EXPECT_NEAR(forward.z, heading == 0.0f ? 1.0f : heading == 180.0f ? -1.0f : 0.0f, 1e-5f) << heading;
    EXPECT_NEAR(model.transform().up().y, 1.0f, 1e-5f);
  }
}

TEST(ThirdPersonPlayerControl, IsNotRunningAtProgramStart) { EXPECT_FALSE(ThirdPersonPlayerControl::IsRunning); }
