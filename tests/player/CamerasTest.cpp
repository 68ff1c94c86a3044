/*
 * Drives the orbit camera of RobotLevel and, in a bare world, the follow cameras, the crosshair
 * and the touch logger, and compares offsets, positions and draw calls with worked values. Orbit
 * tests set camOffset or an input axis and step frames: targetCamOffset takes the new value at
 * once, while smoothCamOffset eases after it and places the camera. FollowLevel supplies a world
 * and one object, cam, on which a test can put the component it studies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/gui/GUI.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "player/CameraSmoothFollow.h"
#include "player/Hovermouse.h"
#include "player/Indicator.h"
#include "player/SmoothFollow.h"
#include "player/cameraHeight.h"
#include "tests/player/RobotLevel.h"

using eng::Vector3;

namespace {
enum class Scenery { None, Roof, TriggerRoof, Wall };
struct PullIn {
  const char* name;
  float camOffsetZ;
  Scenery scenery;
  float expected;
};
}  // namespace

// The robot stands at the origin looking along +Z, the camera's pivot 2 up.
// The roof (y 3.5 to 4.5) blocks every candidate; the tall wall stands 1.5
// to 2.5 behind the robot, so only candidates close over the robot see past it.
TEST_F(RobotLevel, TheOrbitCameraPullsInOnlyWhereScenerySolidlyBlocksTheView) {
  // The expected values fit candidates half a unit apart, going from the far offset towards 0.
  // From -20 they end exactly on 0, which is the result under the roof; from -12.9 they step from
  // -0.4 to 0.1, so there is no 0 to fall back on and the offset stays as it was.
  const PullIn rows[] = {
      {"open view keeps the far offset", -20.0f, Scenery::None, -20.0f},
      {"a roof pulls the camera to the pivot", -20.0f, Scenery::Roof, 0.0f},
      {"no candidate passes and none is 0", -12.9f, Scenery::Roof, -12.9f},
      {"open view at -12.9", -12.9f, Scenery::None, -12.9f},
      {"a trigger does not block", -20.0f, Scenery::TriggerRoof, -20.0f},
      {"a positive offset skips the pull-in", 3.0f, Scenery::Roof, 3.0f},
      {"a wall: the first candidate over it", -20.0f, Scenery::Wall, -0.5f},
      {"a wall, from -12.9", -12.9f, Scenery::Wall, -0.4f},
  };
  eng::GameObject* blocker = nullptr;
  for (const PullIn& r : rows) {
    SCOPED_TRACE(r.name);
    if (blocker) eng::Destroy(blocker);
    blocker = nullptr;
    // One frame with the old blocker destroyed lets the scene clear before the robot is put back
    // in its place and the next blocker appears.
    Frames(1);
    robot.player->transform().setPosition({0.0f, 1.0f, 0.0f});
    if (r.scenery == Scenery::Roof || r.scenery == Scenery::TriggerRoof)
      blocker = &Box(world, "Roof", {0.0f, 4.0f, 0.0f}, {60.0f, 1.0f, 60.0f}, r.scenery == Scenery::TriggerRoof);
    if (r.scenery == Scenery::Wall) blocker = &Box(world, "Wall", {0.0f, 20.0f, -2.0f}, {60.0f, 40.0f, 1.0f});
    robot.orbit->camOffset.z = r.camOffsetZ;
    Frames(1);
    // The target offset is read because it changes within the frame; the smoothed one would still
    // be on its way.
    EXPECT_NEAR(robot.orbit->targetCamOffset.z, r.expected, 1e-4f);
  }
}

TEST_F(RobotLevel, TheOffsetsGlideToANewCameraOffset) {
  Seconds(2.0);
  robot.orbit->camOffset.z = -20.0f;
  Frames(1);
  const float first = robot.orbit->smoothCamOffset.z;
  // A fifth of the way from -8 to -20 is -2.4, which gives -10.4, just past this bound.
  EXPECT_LT(first, -10.39f);
  EXPECT_GT(first, -20.0f);  // one 0.02 s frame at rate 10 eases a fifth of the way
  Seconds(2.0);
  EXPECT_NEAR(robot.orbit->smoothCamOffset.z, -20.0f, 0.01f);
  const Vector3 expected = robot.player->transform().position() + robot.orbit->smoothPivotOffset +
                           robot.orbit->smoothCamOffset;
  EXPECT_LT(Vector3::Distance(Obj("Main Camera").transform().position(), expected), 1e-3f);
}

TEST_F(RobotLevel, PitchTurnsAtMostATenthOfItsSpeedAndStopsAtTheLimitOfFootOrFlight) {
  world.input().SetAxis("Mouse Y", 5.0f);
  Seconds(0.5);
  EXPECT_NEAR(robot.orbit->angleV, 20.0f, 0.01f);  // 0.1 x 400 degrees per second
  Seconds(1.0);
  EXPECT_FLOAT_EQ(robot.orbit->angleV, robot.orbit->maxVerticalAngle);
  EXPECT_GT(robot.orbit->targetCamOffset.y, 0.0f);
  Press("Fly");
  Seconds(1.0);
  EXPECT_FLOAT_EQ(robot.orbit->angleV, robot.orbit->flyMaxVerticalAngle);
  EXPECT_EQ(robot.orbit->targetCamOffset.y, 0.0f);
  world.input().SetAxis("Mouse Y", -5.0f);
  // Four seconds at 40 degrees per second sweep up to 160 degrees, enough to get from the flight
  // limit down to the lower one.
  Seconds(4.0);
  EXPECT_FLOAT_EQ(robot.orbit->angleV, robot.orbit->minVerticalAngle);
  world.input().SetAxis("Mouse Y", 0.0f);
  world.input().SetAxis("Mouse X", 3.0f);
  Seconds(0.5);
  EXPECT_NEAR(robot.orbit->angleH, 200.0f, 0.01f);  // clamped to 1 x 400 degrees per second
}

TEST_F(RobotLevel, TheFieldOfViewDriftsBackToItsWakeUpValue) {
  eng::Camera& camera = *Obj("Main Camera").GetComponent<eng::Camera>();
  const float wakeUp = camera.fieldOfView;
  camera.fieldOfView = wakeUp + 30.0f;
  Seconds(1.0);
  // At least 18 of the 30 extra degrees must be gone after a second, yet the value may not have
  // reached or overshot its goal.
  EXPECT_LT(camera.fieldOfView, wakeUp + 30.0f * 0.4f);
  EXPECT_GT(camera.fieldOfView, wakeUp);
}

TEST_F(RobotLevel, WithoutItsPlayersCapsuleTheOrbitCameraSkipsThatFrame) {
  Frames(1);
  const Vector3 before = Obj("Main Camera").transform().position();
  eng::Destroy(robot.player->GetComponent<eng::CapsuleCollider>());
  // A new offset would move the camera in a frame that ran, so an unchanged position shows that
  // all three were skipped.
  robot.orbit->camOffset.z = -20.0f;
  Frames(3);
  EXPECT_EQ(Obj("Main Camera").transform().position(), before);
  EXPECT_TRUE(eng::Log::Contains("ThirdPersonOrbitCam"));
}

namespace {
struct FollowLevel : ::testing::Test {
  eng::World world;
  eng::GameObject* cam = nullptr;
  void SetUp() override { cam = &world.CreateObject("Camera"); }
  eng::GameObject& Target(const char* name, const Vector3& at, float yaw = 0.0f) {
    eng::GameObject& t = world.CreateObject(name);
    t.transform().setPosition(at);
    t.transform().setEulerAngles({0.0f, yaw, 0.0f});
    return t;
  }
};
}  // namespace

TEST_F(FollowLevel, SmoothFollowTrailsFromTheSideAndGlidesToANewTarget) {
  auto* follow = cam->AddComponent<SmoothFollow>();
  world.RunFrames(3, 0.02f);
  EXPECT_EQ(cam->transform().position(), Vector3::zero());  // no target: stays

  follow->target = &Target("Car", {0.0f, 0.0f, 0.0f}).transform();
  follow->X = 90.0f;
  world.RunFor(10.0, 0.02f);
  // A car with yaw 0 has its back towards -Z; X = 90 swings that side to -X, so the camera settles
  // 10 to the left and 5 up.
  EXPECT_LT(Vector3::Distance(cam->transform().position(), {-10.0f, 5.0f, 0.0f}), 0.05f);
  EXPECT_GT(cam->transform().forward().x, 0.85f);  // looking at the car from its left

  follow->CameraSwitch(&Target("Point", {50.0f, 2.0f, 0.0f}, 0.0f).transform(), 10.0f, 5.0f);
  follow->X = 0.0f;
  world.RunFrame(0.02f);
  EXPECT_LT(cam->transform().position().y, 5.5f);  // the height eases, it does not jump
  world.RunFor(10.0, 0.02f);
  EXPECT_LT(Vector3::Distance(cam->transform().position(), {50.0f, 7.0f, -10.0f}), 0.05f);
}

TEST_F(FollowLevel, CameraSmoothFollowTakesTheSavedAnimalOrNone) {
  struct Row {
    int saved;  // -1: no key
    int followed;  // -1: none
  };
  // No key falls back to animal 0, 1 picks the second, and 5 lies past the two animals and leaves
  // Target empty. The row without a key comes first, before this loop has saved one.
  for (Row r : {Row{-1, 0}, Row{1, 1}, Row{5, -1}}) {
    SCOPED_TRACE(r.saved);
    eng::World w;
    if (r.saved >= 0) eng::PlayerPrefs::SetInt("SelectedHorse", r.saved);
    eng::GameObject& camera = w.CreateObject("Camera");
    auto* follow = camera.AddComponent<CameraSmoothFollow>();
    follow->Offset = {2.0f, 1.0f, 6.0f};
    for (int i = 0; i < 2; ++i) {
      eng::GameObject& animal = w.CreateObject("Animal" + std::to_string(i));
      animal.transform().setPosition({i * 100.0f, 0.0f, 0.0f});
      follow->selectedPlayer.emplace_back(&animal);
    }
    w.RunFor(20.0, 0.02f);
    if (r.followed < 0) {
      EXPECT_FALSE(follow->Target);
      EXPECT_EQ(camera.transform().position(), Vector3::zero());
      continue;
    }
    EXPECT_EQ(follow->Target.get(), &follow->selectedPlayer[static_cast<size_t>(r.followed)]->transform());
    // Offset is {2, 1, 6}, yet the goal lies 6 up and 6 behind with no sideways part: neither the
    // 2 nor the 1 appears in it.
    const Vector3 goal = follow->Target->position() + Vector3(0.0f, 6.0f, -6.0f);
    EXPECT_LT(Vector3::Distance(camera.transform().position(), goal), 0.1f);
  }
}

TEST_F(FollowLevel, CameraHeightSetsTheVehicleCameraFollowEveryFrame) {
  eng::GameObject& main = world.CreateObject("Main Camera");
  main.setTag("MainCamera");
  auto* vehicleCamera = main.AddComponent<eng::VehicleCamera>();
  // This sits on cam, not on the tagged main camera, so the values have to cross from one object
  // to the other.
  auto* height = cam->AddComponent<cameraHeight>();
  height->cameraHeightValue = 3.5f;
  height->camdistance = 7.0f;
  world.RunFrame(0.02f);
  EXPECT_EQ(vehicleCamera->followHeight, 3.5f);
  EXPECT_EQ(vehicleCamera->followDistance, 7.0f);
  // Overwritten by hand to tell a copy made in every frame from one made only at the start.
  vehicleCamera->followHeight = 9.0f;
  world.RunFrame(0.02f);
  EXPECT_EQ(vehicleCamera->followHeight, 3.5f);
}

TEST_F(FollowLevel, TheCrosshairRectangleUsesIntegerHalvesAndAFifteenthOfTheHeight) {
  auto* indicator = cam->AddComponent<Indicator>();
  indicator->Crosshair = {"crosshair", 65, 33};
  world.platform().settings.screenWidth = 1281;
  // The odd height is what reveals the integer halving: 721 / 2 is 360 and y becomes 327, where a
  // float half would give 327.5. The width cannot tell the two apart, as 640.5 - 32.5 is 608 as
  // well.
  world.platform().settings.screenHeight = 721;
  world.RunFrame(0.02f);
  const auto calls = eng::GUI::calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, "DrawTexture");
  EXPECT_EQ(calls[0].text, "crosshair");
  // 1281 / 2 - 65 / 2 = 640 - 32; 721 / 2 - 33 = 360 - 33; 721 / 15 = 48.0666...
  EXPECT_EQ(calls[0].rect, eng::Rect(608.0f, 327.0f, 721.0f / 15.0f, 721.0f / 15.0f));
}

TEST_F(FollowLevel, HovermouseLogsOnlyAMovingTouchOnTheLeftHalf) {
  cam->AddComponent<Hovermouse>();
  struct Row {
    float x;
    eng::TouchPhase phase;
    bool logs;
  };
  // The middle of the screen is at 640 and does not count as left, so 639 is the largest whole x
  // that logs; a still finger logs nothing even on the left.
  for (Row r : {Row{100.0f, eng::TouchPhase::Stationary, false}, Row{900.0f, eng::TouchPhase::Moved, false},
                Row{640.0f, eng::TouchPhase::Moved, false}, Row{639.0f, eng::TouchPhase::Moved, true}}) {
    eng::Log::Clear();
    eng::Touch t;
    t.position = {r.x, 300.0f};
    t.phase = r.phase;
    world.input().QueueTouchFrames({{t}});
    world.RunFrame(0.02f);
    EXPECT_EQ(eng::Log::Contains("tap screnn left"), r.logs) << r.x;
  }
}
