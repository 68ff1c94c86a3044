/*
 * Plays one script per test on the city build and checks a car mission or car mechanic from what
 * each frame showed. The tests share a helper that starts the build, runs the script with the
 * test's sampling callback and checks for script errors and missing references. The callbacks
 * latch moments that are gone by the end, such as the first frame of a ride or a dialog, into
 * locals; the checks after the run combine these with the world's final state, its trace and the
 * saved progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleCamera.h"
#include "missions/RobbaryChase.h"
#include "player/Entercar.h"
#include "player/PlayerPosition_car.h"
#include "player/ThirdPersonPlayerControl.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/SaveKeys.h"
#include "ScriptFiles.h"

namespace {

// Plays a playthrough on the city build, sampling after every frame.
void Play(eng::World& world, const std::string& file, const std::function<void()>& sample) {
  const std::string script = scenetest::ReadPlaythrough(file);
  // A fatal failure here leaves only this helper; the calling test goes on to its own checks with
  // a world that was never started.
  ASSERT_FALSE(script.empty()) << file;
  scenetest::StartBuild(world, "city");
  const scenetest::ScriptOutcome played = scenetest::PlayScript(world, script, sample);
  EXPECT_EQ(played.errors, 0) << played.err;
  EXPECT_FALSE(world.trace().Contains("log", "missing reference"));
}

GameDialogs_qx08* Hub(eng::World& world) { return world.FindObjectOfType<GameDialogs_qx08>(); }

// The level progress of mission group 0 ("SelectedPlayer" is unset).
// The car missions are the second mission group's.
int Progress() { return eng::PlayerPrefs::GetInt(SaveKeys::LevelOpenKey(1), 0); }

// Heading in degrees about the vertical: 0 along +z, 90 along +x, -90 along -x. It jumps between
// 180 and -180 when facing -z, so differences between two readings have to be unwrapped.
float Yaw(const eng::GameObject& o) {
  const eng::Vector3 f = o.transform().forward();
  return std::atan2(f.x, f.z) * 57.29578f;
}

}  // namespace

TEST(DrivePlaythrough, TheRobotWalksToTheDoorRidesALapSlowsDownAndGetsOut) {
  eng::World world;
  bool walkedByAgent = false, exitHiddenAtSpeed = true, exitShownWhenSlow = false;
  double taken = -1, exited = -1;
  float turned = 0, lastYaw = 0, topSpeed = 0, speedAtExit = -1;
  eng::Vector3 carAtTaking, carAtExit;
  Entercar* entry = nullptr;
  Play(world, "drive.txt", [&] {
    eng::GameObject* car = world.Find("CarEmty");
    eng::GameObject* player = world.FindWithTag("Player");
    if (!car || !player) return;
    entry = world.Find("CarButtons")->GetComponent<Entercar>();
    const bool riding = car->GetComponent<PlayerPosition_car>()->enabled();
    if (taken < 0 && !riding) {
      auto* agent = player->GetComponent<eng::NavAgent>();
      // One frame with the agent enabled and moving is enough; it shows the walk was navigation,
      // not the stick.
      walkedByAgent |= agent->enabled() && agent->velocity().magnitude() > 0.1f;
      return;
    }
    // The first riding frame sets the starting heading here and then falls through, so its own
    // turn step is zero.
    if (taken < 0) {
      taken = eng::Time::time();
      carAtTaking = car->transform().position();
      lastYaw = Yaw(*car);
    }
    if (exited >= 0) return;
    if (!riding) {
      exited = eng::Time::time();
      return;
    }
    const float speed = car->GetComponent<eng::Rigidbody>()->velocity().magnitude();
    float step = Yaw(*car) - lastYaw;
    // Undoes the jump at 180 degrees: from -179 to 179 the raw step is 358, which becomes -2.
    // Without this, each crossing would add nearly a full turn with the wrong sign. It holds while
    // the car turns less than 180 degrees a frame.
    if (step > 180) step -= 360;
    if (step < -180) step += 360;
    turned += step;
    lastYaw = Yaw(*car);
    topSpeed = std::max(topSpeed, speed);
    const bool exitShown = entry->ExitcarButton->activeSelf();
    // The squared speeds from 9.5 to 10.5 are left unchecked, so the frame in which the button
    // switches cannot fail the test. At speed 3.3 the square is 10.89 and the button must be
    // hidden; at 3.0 it is 9 and a shown button counts.
    if (speed * speed > 10.5f) exitHiddenAtSpeed &= !exitShown;
    if (speed * speed < 9.5f && exitShown) exitShownWhenSlow = true;
    // Speed and position are stored while riding only, so they describe the last frame before the
    // robot got out.
    speedAtExit = speed;
    carAtExit = car->transform().position();
  });
  EXPECT_TRUE(walkedByAgent);
  EXPECT_TRUE(world.trace().Contains("log", "Player Trigger"));
  ASSERT_GT(taken, 0.0);
  EXPECT_GT(topSpeed, 6.0f);
  // Left turns add up as negative degrees, so a whole lap comes to about -360; the limit allows
  // for 30 degrees short of it.
  EXPECT_LT(turned, -330.0f) << "a full lap to the left";
  EXPECT_LT((carAtExit - carAtTaking).magnitude(), 12.0f) << "the lap ends near where it began";
  EXPECT_TRUE(exitHiddenAtSpeed);
  EXPECT_TRUE(exitShownWhenSlow);
  ASSERT_GT(exited, taken);
  EXPECT_LT(speedAtExit, 3.2f);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->RobotPanel->activeSelf());
  EXPECT_FALSE(entry->MainCam->activeSelf());
  EXPECT_TRUE(world.FindWithTag("Player")->GetComponent<eng::CapsuleCollider>()->enabled());
}

TEST(FinishPlaythrough, DrivingTheEmptyCarIntoTheFinishWinsAndSavesProgress) {
  eng::World world;
  double rateUs = -1;
  Play(world, "finish.txt", [&] {
    eng::GameObject* dialog = world.Find("RateusDia");
    // The first showing in this level is kept, as the dialog may be closed again before the script
    // ends.
    if (rateUs < 0 && dialog && world.activeSceneName() == "Level5") rateUs = eng::Time::time();
  });
  ASSERT_GT(rateUs, 0.0) << "the rate-us dialog showed";
  EXPECT_EQ(world.Find("Finish"), nullptr) << "the finish switched itself off";
  GameDialogs_qx08* hub = Hub(world);
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->success->activeSelf());
  EXPECT_FALSE(hub->failed->activeSelf());
  // The saved value is the level's index less 2, here 6. This is a lower bound, so further
  // progress passes as well.
  EXPECT_GE(Progress(), 8 - 2);
}

TEST(ChasePlaythrough, RammingTheRobberyCarEndsTheChaseWithSuccessAndSavesProgress) {
  eng::World world;
  bool caught = false, failed = false;
  double takenAt = -1, caughtAt = -1;
  GameDialogs_qx08* hub = nullptr;  // its camera goes off with the ending
  Play(world, "chase.txt", [&] {
    eng::GameObject* car = world.Find("RobbaryCar_Player");
    if (car && takenAt < 0 && car->GetComponent<PlayerPosition_car>()->enabled()) takenAt = eng::Time::time();
    if (eng::GameObject* robbers = world.Find("RobbaryCar"))
      if (!caught && robbers->GetComponent<Robbarycar>()->caught()) {
        caught = true;
        caughtAt = eng::Time::time();
      }
    // Keeps the last hub found, since a lookup after the ending can come back empty and the checks
    // below still need its panels.
    if (GameDialogs_qx08* h = Hub(world)) hub = h;
    // Latched over the whole run: a failed panel that showed briefly and went away again still
    // fails the test.
    if (hub) failed |= hub->failed->activeSelf();
  });
  EXPECT_TRUE(world.trace().Contains("object", "Driver1_Gunman on"));
  ASSERT_GT(takenAt, 0.0);
  ASSERT_TRUE(caught);
  EXPECT_GT(caughtAt, takenAt);
  EXPECT_FALSE(failed);
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->success->activeSelf());
  EXPECT_GE(Progress(), 11 - 2);
}

TEST(SwapsPlaythrough, TheFigureReachingTheSwapPointTurnsIntoItsCarAndTheLevelsOwnVolumeGoes) {
  struct Swap {
    const char* level;
    int row;
  };
  // The rows run against the level order. Level5 with row 3 looks for car3, robot3, Collider3 and
  // SwapPoint3.
  constexpr Swap kSwaps[] = {{"Level5", 3}, {"Level6", 2}, {"Level7", 1}};
  struct Seen {
    bool carShown = false, figureHidden = false, colliderOff = false, panelShown = false, volumeGone = false;
  } seen[3];
  eng::World world;
  Play(world, "swaps.txt", [&] {
    for (int i = 0; i < 3; ++i) {
      if (world.activeSceneName() != kSwaps[i].level) continue;
      const std::string k = std::to_string(kSwaps[i].row);
      eng::GameObject* robot = world.FindWithTag("Player");
      eng::Transform* car = robot ? robot->transform().Find("car" + k) : nullptr;
      eng::Transform* figure = robot ? robot->transform().Find("robot" + k) : nullptr;
      eng::Transform* collider = figure ? figure->Find("Collider" + k) : nullptr;
      eng::GameObject* panel = robot ? robot->GetComponent<ThirdPersonPlayerControl>()->CarPanel.get() : nullptr;
      // A missing figure leaves the collider null as well, so it needs no test of its own. Frames
      // lacking any of these parts keep the previous record.
      if (!car || !collider || !panel) return;
      // Replaced as a whole each frame rather than latched, so the checks see the level's last
      // complete frame: a swap that was undone again would fail.
      seen[i] = {car->gameObject().activeSelf(), !figure->gameObject().activeSelf(),
                 !collider->gameObject().activeSelf(), panel->activeSelf(),
                 world.Find("SwapPoint" + k) == nullptr};
    }
  });
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kSwaps[i].level);
    EXPECT_TRUE(seen[i].carShown);
    EXPECT_TRUE(seen[i].figureHidden);
    EXPECT_TRUE(seen[i].colliderOff);
    EXPECT_TRUE(seen[i].panelShown);
    EXPECT_TRUE(seen[i].volumeGone);
  }
  EXPECT_TRUE(world.trace().Contains("log", "Entered")) << "row 1 logs its entry";
}

TEST(DropPlaythrough, TheLevelCarLandsUnderItsParachuteAndTheCameraCirclesItBeforeTheStartDialog) {
  eng::World world;
  double landed = -1, dialog = -1;
  bool circled = false;
  float lowest = 1e9f;
  Play(world, "drop.txt", [&] {
    eng::GameObject* car = world.Find("PlayerCar");
    eng::GameObject* cam = world.FindWithTag("MainCamera");
    if (!car || !cam) return;
    // Taken over the entire fall and after it, so a car that sank through the street and was
    // pushed back up would still be noticed.
    lowest = std::min(lowest, car->transform().position().y);
    auto* follow = cam->GetComponent<eng::VehicleCamera>();
    // The landing is recognised by the camera switching to its fixed mode on the circling target,
    // not by the car's height. The target is tested for null before its name is read.
    if (landed < 0 && follow->cameraMode == eng::VehicleCamera::kFixed && follow->fixedTarget &&
        follow->fixedTarget->gameObject().name() == "Rotatecam")
      landed = eng::Time::time();
    if (landed > 0 && dialog < 0) circled |= world.Find("Rotatecam") != nullptr;
    if (dialog < 0 && world.Find("DropStartDialog")) dialog = eng::Time::time();
  });
  ASSERT_GT(landed, 0.0);
  EXPECT_LT(landed, 4.0) << "a 30-unit fall";
  EXPECT_TRUE(circled);
  ASSERT_GT(dialog, landed);
  // The wait is measured from the landing, so the length of the fall does not matter; the
  // tolerance equals three frames at 60 a second.
  EXPECT_NEAR(dialog - landed, 12.0, 0.05);
  EXPECT_EQ(world.Find("Parachute1"), nullptr);
  EXPECT_GT(lowest, -0.2f) << "it lands on the street";
  // Once the script is done the camera must have left the circling view and follow the car again.
  EXPECT_EQ(world.FindWithTag("MainCamera")->GetComponent<eng::VehicleCamera>()->cameraMode,
            eng::VehicleCamera::kFollow);
}
