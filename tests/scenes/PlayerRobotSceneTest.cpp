#include <gtest/gtest.h>

#include "combat/Mover.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/VehicleCamera.h"
#include "player/ThirdPersonOrbitCam.h"
#include "player/ThirdPersonPlayerControl.h"
#include "scenes/Builds.h"
#include "shell/TimeController.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Runs `check` in each robot-mission level of the city build after its first frame.
template <class Check>
void ForEachMissionLevel(Check check) {
  eng::World world;
  world.SetBuild(scenes::MakeBuild("city"));
  for (int index = 4; index < static_cast<int>(world.build().scenes.size()); ++index) {
    SCOPED_TRACE(index);
    world.LoadSceneNow(index);
    world.RunFrame(kFrame);
    check(world);
  }
}
}  // namespace

TEST(PlayerRobotScene, EveryRobotMissionLevelOfTheCityBuildHasTheRobot) {
  ForEachMissionLevel([](eng::World& world) {
    ASSERT_EQ(world.FindAllWithTag("Player").size(), 1u);
    eng::GameObject& player = *world.FindWithTag("Player");
    EXPECT_EQ(player.name(), "char_shadow");
    EXPECT_NE(player.GetComponent<ThirdPersonPlayerControl>(), nullptr);
    EXPECT_EQ(world.FindWithTag("char_shadow_child")->name(), "robot");
    EXPECT_NE(world.FindWithTag("walkonly"), nullptr);
    EXPECT_EQ(world.FindWithTag("MainCamera")->GetComponent<ThirdPersonOrbitCam>()->player.get(),
              &player.transform());
  });
}

// On foot the robot walks forward (world +Z) on the level's ground from the
// first frame: about 0.8 units in its first 3 s. The enemy guns are held, as
// a level's armed gunmen would knock it aside.
TEST(PlayerRobotScene, InEveryRobotMissionLevelTheRobotWalksForwardOnTheGround) {
  ForEachMissionLevel([](eng::World& world) {
    for (Mover* gun : world.FindObjectsOfType<Mover>()) gun->setEnabled(false);
    eng::Transform& robot = world.FindWithTag("Player")->transform();
    const eng::Vector3 start = robot.position();
    world.RunFor(3.0, kFrame);
    EXPECT_NEAR(robot.position().z - start.z, 0.8f, 0.1f);
    EXPECT_NEAR(robot.position().y, start.y, 0.01f);
    EXPECT_NEAR(robot.position().x, start.x, 0.01f);
  });
}

// The intro and the time-up cut show the vehicle camera's fixed points; in
// between, from the play button on, the orbit camera follows the robot.
TEST(PlayerRobotScene, CutsOfTheVehicleCameraShowOverTheOrbitCamera) {
  eng::World world;
  world.SetBuild(scenes::MakeBuild("city"));
  world.LoadSceneNow(4);
  world.RunFrames(2, kFrame);
  eng::GameObject& cam = *world.FindWithTag("MainCamera");
  eng::GameObject& player = *world.FindWithTag("Player");
  EXPECT_EQ(cam.transform().position(), world.Find("introcamera")->transform().position());

  ASSERT_TRUE(eng::PressButton(world, "PlayGamee"));
  world.RunFor(0.2, kFrame);
  EXPECT_EQ(cam.transform().position(), world.Find("introcamera2")->transform().position());
  ASSERT_TRUE(eng::PressButton(world, "playbtn"));
  EXPECT_FALSE(cam.GetComponent<eng::VehicleCamera>()->enabled());
  world.RunFor(2.0, kFrame);
  EXPECT_LT(eng::Vector3::Distance(cam.transform().position(), player.transform().position()), 6.0f);

  cam.GetComponent<TimeController>()->timeToCompleteLevel = 0.01f;
  world.RunFrames(2, kFrame);
  EXPECT_TRUE(TimeController::isTimeOver);
  EXPECT_EQ(cam.transform().position(), world.Find("EndCam")->transform().position());
}
