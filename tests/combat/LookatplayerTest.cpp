/*
 * Checks that an object turns to face its target frame by frame, and that it keeps its rotation
 * when no direction can be found. A table of single-frame cases covers ordinary and degenerate
 * positions, a second test follows a moving target through switching off and destruction, and the
 * last one covers the flat turn, which ignores height.
 */
#include <gtest/gtest.h>

#include "combat/FaceTarget.h"
#include "combat/lookatplayer.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace {

struct LookCase {
  const char* what;
  eng::Vector3 target;
  bool turns;
  eng::Vector3 forward;  // expected when it turns
};

class LookatplayerTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookatplayerTest, FacesTheTargetFromTheNextFrameAndKeepsTheTurnWhenDegenerate) {
  const LookCase& c = GetParam();
  eng::World world;
  eng::GameObject& enemy = world.CreateObject("Gunman");
  enemy.transform().setPosition({1.0f, 0.0f, 1.0f});
  // A yaw of 30 degrees matches none of the expected directions, so an unwanted turn in a
  // degenerate case would show.
  const eng::Quaternion start = eng::Quaternion::Euler(0.0f, 30.0f, 0.0f);
  enemy.transform().setRotation(start);
  eng::GameObject& player = world.CreateObject("char_shadow");
  player.transform().setPosition(c.target);
  auto* look = enemy.AddComponent<lookatplayer>();
  look->target = &player.transform();
  world.RunFrame(0.02f);
  if (c.turns) {
    // The expected direction is the normalised offset from the enemy at (1, 0, 1). A target at (1,
    // 5, 6) gives (0, 5, 5), hence 0.7071 in y and z.
    const eng::Vector3 f = enemy.transform().forward();
    EXPECT_NEAR(f.x, c.forward.x, 1e-4f) << c.what;
    EXPECT_NEAR(f.y, c.forward.y, 1e-4f) << c.what;
    EXPECT_NEAR(f.z, c.forward.z, 1e-4f) << c.what;
  } else {
    // On its own position the offset is zero, and straight above or below it runs along the up
    // axis, so no heading follows from it and the old rotation must stay.
    EXPECT_TRUE(enemy.transform().rotation() == start) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookatplayerTest,
    ::testing::Values(LookCase{"ahead on the right", {11.0f, 0.0f, 1.0f}, true, {1.0f, 0.0f, 0.0f}},
                      LookCase{"behind", {1.0f, 0.0f, -9.0f}, true, {0.0f, 0.0f, -1.0f}},
                      LookCase{"up and ahead: it tilts", {1.0f, 5.0f, 6.0f}, true, {0.0f, 0.70710678f, 0.70710678f}},
                      LookCase{"on its own position", {1.0f, 0.0f, 1.0f}, false, {}},
                      LookCase{"straight above", {1.0f, 8.0f, 1.0f}, false, {}},
                      LookCase{"straight below", {1.0f, -3.0f, 1.0f}, false, {}}));

TEST(LookatplayerFollowTest, TracksAMovingTargetAndKeepsItsLastTurnWhenSwitchedOff) {
  eng::World world;
  eng::GameObject& enemy = world.CreateObject("Gunman");
  eng::GameObject& player = world.CreateObject("char_shadow");
  player.transform().setPosition({0.0f, 0.0f, 10.0f});
  auto* look = enemy.AddComponent<lookatplayer>();
  look->target = &player.transform();
  world.RunFrame(0.02f);
  EXPECT_NEAR(enemy.transform().forward().z, 1.0f, 1e-4f);
  player.transform().setPosition({-10.0f, 0.0f, 0.0f});
  world.RunFrame(0.02f);
  EXPECT_NEAR(enemy.transform().forward().x, -1.0f, 1e-4f);

  // The target moves to the opposite side while the component is off, so a forward x still at -1
  // proves that no turn took place.
  look->setEnabled(false);
  player.transform().setPosition({10.0f, 0.0f, 0.0f});
  world.RunFrame(0.02f);
  EXPECT_NEAR(enemy.transform().forward().x, -1.0f, 1e-4f);

  // A target that is gone does nothing.
  eng::Destroy(&player);
  world.RunFrame(0.02f);
  // Switched on again only after the target was destroyed. Its last position was on the +x side,
  // so a turn towards it would flip the sign checked below.
  look->setEnabled(true);
  world.RunFrames(2, 0.02f);
  EXPECT_NEAR(enemy.transform().forward().x, -1.0f, 1e-4f);
}

TEST(FaceTargetTest, AFlatTurnKeepsTheObjectUprightAndIgnoresATargetStraightAbove) {
  eng::World world;
  eng::GameObject& car = world.CreateObject("Car");
  // The target is 9 units up, but the height is dropped: (5, 9, 0) becomes (5, 0, 0), which gives
  // forward x = 1 with the up axis unchanged.
  EXPECT_TRUE(FaceTargetFlat(car.transform(), {5.0f, 9.0f, 0.0f}));
  EXPECT_NEAR(car.transform().forward().x, 1.0f, 1e-4f);
  EXPECT_NEAR(car.transform().up().y, 1.0f, 1e-4f);
  // Without its height this target has no offset left, so the call reports false and the previous
  // turn stays.
  EXPECT_FALSE(FaceTargetFlat(car.transform(), {0.0f, 9.0f, 0.0f}));
  EXPECT_NEAR(car.transform().forward().x, 1.0f, 1e-4f);
}

}  // namespace
