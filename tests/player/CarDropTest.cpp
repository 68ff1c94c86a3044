/*
 * Drops cars through trigger volumes and puts robot figures into swap volumes, then reads back
 * bodies, camera mode, parachutes and controls. Load() must come first: it builds the level and
 * sets the camera and controls pointers, which a later Load() replaces. The test then makes
 * volumes, fills the object slots of their scripts and steps frames until a body enters. A drop
 * volume lightens a named car and fixes the camera on a view object; the landing volume undoes
 * both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleCamera.h"
#include "player/Carmassreverse.h"
#include "player/ParachuteOff.h"
#include "player/ParachuteOn.h"
#include "player/Parachutecamrotator.h"
#include "player/RobotOnHit.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/Start_Run.h"

namespace {

// Eleven copies of one level (so a test picks the build index): the main
// camera with its vehicle camera and dialog hub (its controls), and the
// ground. Frames are one physics step long.
struct DropLevel : ::testing::Test {
  static constexpr float kStep = 0.02f;
  eng::World world;
  eng::VehicleCamera* camera = nullptr;
  eng::GameObject* controls = nullptr;

  void Load(int index) {
    eng::Build b;
    for (int i = 0; i <= 10; ++i) b.scenes.push_back({"Level" + std::to_string(i), [this](eng::World& w) { build(w); }});
    world.SetBuild(b);
    world.LoadSceneNow(index);
  }
  void build(eng::World& w) {
    eng::GameObject& cam = w.CreateObject("Main Camera");
    cam.setTag("MainCamera");
    camera = cam.AddComponent<eng::VehicleCamera>();
    auto* hub = cam.AddComponent<GameDialogs_qx08>();
    // Even disabled, the hub holds its GameControls reference; the tests watch that object go off
    // under a parachute and come back after landing.
    hub->setEnabled(false);
    controls = &w.CreateObject("GameControls");
    hub->GameControls = controls;
    hub->timebg = &w.CreateObject("timebg");
    hub->btn_Paused = &w.CreateObject("btn_Paused");
    eng::GameObject& ground = w.CreateObject("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<eng::BoxCollider>()->setSize({400.0f, 1.0f, 400.0f});
  }
  eng::GameObject& Make(const std::string& name, eng::GameObject* parent = nullptr, bool active = true) {
    eng::GameObject& o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
    o.SetActive(active);
    return o;
  }
  eng::GameObject& Volume(const std::string& name, eng::Vector3 at, eng::Vector3 size) {
    eng::GameObject& o = Make(name);
    o.transform().setPosition(at);
    auto* box = o.AddComponent<eng::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(true);
    return o;
  }
  // A car object "name" with a body, and its collider two levels below it.
  eng::GameObject& Car(const std::string& name, eng::Vector3 at) {
    eng::GameObject& car = Make(name);
    car.transform().setPosition(at);
    car.AddComponent<eng::Rigidbody>()->setMass(1200.0f);
    // The inner call runs first, giving the chain car, Colliders, Body. The collider's grandparent
    // therefore carries the car's name, which is the name the drop volume logs.
    eng::GameObject& inner = Make("Body", &Make("Colliders", &car));
    inner.AddComponent<eng::BoxCollider>()->setSize({2.0f, 1.0f, 4.0f});
    return car;
  }
  void Frames(int n) { world.RunFrames(n, kStep); }
  // Rounds to the nearest step, so that a quotient such as 504.9999 gives 505 frames instead of
  // 504.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }
};

}  // namespace

TEST_F(DropLevel, EachCarFloatsDownUnderItsParachuteAndLandsWithFullMass) {
  Load(0);
  eng::GameObject& drop = Volume("Drop", {0.0f, 20.0f, 0.0f}, {200.0f, 2.0f, 200.0f});
  auto* on = drop.AddComponent<ParachuteOn>();
  eng::GameObject& land = Volume("Land", {0.0f, 3.0f, 0.0f}, {200.0f, 2.0f, 200.0f});
  auto* off = land.AddComponent<ParachuteOff>();
  // The two empty arrow slots must not stop the rest of the entry: parachute, mass and camera are
  // still expected to change.
  on->Arrow1 = &Make("Arrow1");
  on->Arrow3 = &Make("Arrow3");  // arrows 2 and 4 missing
  eng::Ref<eng::GameObject>* onChutes[] = {&on->Parachute, &on->Parachute2, &on->Parachute3, &on->Parachute4};
  eng::Ref<eng::GameObject>* offChutes[] = {&off->Parachute, &off->Parachute2, &off->Parachute3, &off->Parachute4};
  eng::Ref<eng::GameObject>* views[] = {&on->endcamera, &on->endcamera2, &on->endcamera3, &on->endcamera4};
  for (int i = 0; i < 4; ++i) {
    // Both volumes share each parachute: one switches it on and the other switches the same object
    // off.
    eng::GameObject& chute = Make("Parachute" + std::to_string(i + 1), nullptr, false);
    *onChutes[i] = &chute;
    *offChutes[i] = &chute;
    *views[i] = &Make("EndCamera" + std::to_string(i + 1));
  }
  struct Row {
    int car;
    float mass;
    int logLines;
  };
  // Car 1 is the odd one, with a mass of 0.2 and its line logged twice; cars 2 and 4 get 8 and one
  // line.
  for (Row r : {Row{1, 0.2f, 2}, Row{2, 8.0f, 1}, Row{4, 8.0f, 1}}) {
    SCOPED_TRACE(r.car);
    eng::Log::Clear();
    const std::string name = "Car blue_" + std::to_string(r.car);
    // Cars start ten units apart, so one that is 2 wide does not come down on those that landed
    // before it. Its lowest point, at 22.5, is above the drop volume's top at 21, so it enters by
    // falling.
    eng::GameObject& car = Car(name, {10.0f * static_cast<float>(r.car), 23.0f, 0.0f});
    auto* body = car.GetComponent<eng::Rigidbody>();
    controls->SetActive(true);
    // Stops at the first frame that shows the parachute, so the checks see the state at entry; the
    // limit of 100 frames, or 2 s, makes a missed trigger fail rather than loop forever.
    for (int i = 0; i < 100 && !(*onChutes[r.car - 1])->activeSelf(); ++i) Frames(1);
    EXPECT_TRUE((*onChutes[r.car - 1])->activeSelf());
    EXPECT_FLOAT_EQ(body->mass(), r.mass);
    EXPECT_EQ(body->constraints(), eng::kFreezeRotation);
    EXPECT_EQ(camera->cameraMode, eng::VehicleCamera::kFixed);
    EXPECT_EQ(camera->fixedTarget.get(), &(*views[r.car - 1])->transform());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(on->Arrow1->activeSelf());
    const auto& lines = eng::Log::Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "parachute on, parent name:" + name), r.logLines);
    for (int i = 0; i < 200 && (*onChutes[r.car - 1])->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE((*onChutes[r.car - 1])->activeSelf());
    EXPECT_FLOAT_EQ(body->mass(), 1200.0f);
    EXPECT_EQ(body->constraints(), eng::kConstraintsNone);
    EXPECT_EQ(camera->cameraMode, eng::VehicleCamera::kFollow);
    EXPECT_EQ(camera->fixedTarget.get(), nullptr);
    EXPECT_TRUE(controls->activeSelf());
  }
}

TEST_F(DropLevel, AnyOtherColliderHidesTheArrowsAndRestoresTheFollowCamera) {
  Load(0);
  auto* on = Volume("Drop", {0.0f, 20.0f, 0.0f}, {20.0f, 2.0f, 20.0f}).AddComponent<ParachuteOn>();
  on->Arrow2 = &Make("Arrow2");
  Volume("Land", {0.0f, 3.0f, 0.0f}, {20.0f, 2.0f, 20.0f}).AddComponent<ParachuteOff>();
  // Camera mode and controls both start opposite to the expected end state, so passing needs a
  // real change.
  camera->SetMode(eng::VehicleCamera::kFixed);
  controls->SetActive(false);
  Car("Truck", {0.0f, 23.0f, 0.0f});
  eng::GameObject& ball = Make("Ball");  // no grandparent at all
  ball.transform().setPosition({5.0f, 23.0f, 5.0f});
  ball.AddComponent<eng::Rigidbody>();
  ball.AddComponent<eng::SphereCollider>();
  // Free fall from 23 to the landing volume's top at 4 takes about sqrt(2 x 19 / 9.81) = 1.97 s,
  // so three seconds carry both bodies through both volumes.
  Seconds(3.0);
  EXPECT_FALSE(on->Arrow2->activeSelf());
  EXPECT_EQ(camera->cameraMode, eng::VehicleCamera::kFollow);
  EXPECT_TRUE(controls->activeSelf());
}

TEST_F(DropLevel, TheIntroLandingCirclesTheCameraForTwelveSecondsThenShowsTheStartDialog) {
  Load(0);
  eng::GameObject& car = Car("LevelCar", {0.0f, 8.0f, 0.0f});
  car.AddComponent<Start_Run>()->setEnabled(false);
  car.GetComponent<Start_Run>()->setEnabled(true);
  // A light, rotation-locked body, as under a parachute. The 1200 checked later must be written by
  // the landing, since this line has replaced the mass set in Car().
  car.GetComponent<eng::Rigidbody>()->setMass(5.0f);
  car.GetComponent<eng::Rigidbody>()->setConstraints(eng::kFreezeRotation);
  eng::GameObject& land = Volume("IntroLand", {0.0f, 2.0f, 0.0f}, {20.0f, 2.0f, 20.0f});
  auto* rot = land.AddComponent<Parachutecamrotator>();
  rot->Rotationspeed = 1.0f;
  rot->setEnabled(false);
  auto* landing = land.AddComponent<Carmassreverse>();
  landing->car1 = &car;
  landing->Parachute1 = &Make("Parachute1");
  // As a child of the landing volume it is swung round when the volume turns, and the camera fixed
  // on it goes along.
  landing->Rotatecam = &Make("RotateCam", &land);
  landing->Startdialog = &Make("StartDialog", nullptr, false);
  // The rotator starts disabled, so its being switched on marks the frame of the landing, from
  // which the twelve seconds are counted.
  for (int i = 0; i < 100 && !rot->enabled(); ++i) Frames(1);
  ASSERT_TRUE(rot->enabled());
  EXPECT_FALSE(car.GetComponent<Start_Run>()->enabled());
  EXPECT_FLOAT_EQ(car.GetComponent<eng::Rigidbody>()->mass(), 1200.0f);
  EXPECT_EQ(car.GetComponent<eng::Rigidbody>()->constraints(), eng::kConstraintsNone);
  EXPECT_EQ(camera->cameraMode, eng::VehicleCamera::kFixed);
  EXPECT_EQ(camera->fixedTarget.get(), &landing->Rotatecam->transform());
  // Ninety frames turn the volume from 0 to -90 degrees, which reads back as 270.
  Frames(90);
  EXPECT_NEAR(land.transform().eulerAngles().y, 270.0f, 0.5f);  // -1 degree a frame
  // 90 frames are 1.8 s, so 10.1 s more reach 11.9 s, just before the dialog is due; the next 0.2
  // s go past 12.
  Seconds(12.0 - 90 * kStep - 0.1);
  EXPECT_FALSE(landing->Startdialog->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(landing->Startdialog->activeSelf());
  EXPECT_FALSE(rot->enabled());
  EXPECT_FALSE(landing->Parachute1->activeSelf());
  EXPECT_EQ(camera->cameraMode, eng::VehicleCamera::kFollow);
}

TEST_F(DropLevel, ASwapVolumeTurnsEachRobotFigureIntoItsCarAndGoesOnlyInItsLevel) {
  struct Row {
    int level;
    const char* collider;
    int figure;
    bool destroyed;
  };
  // The swap is expected in every row; only the removal of the volume depends on the build index.
  // Collider1 removes it in level 10, Collider2 in 9 and Collider3 in 8, while Collider1 in 9 and
  // Collider3 in 10 leave it standing.
  for (Row r : {Row{10, "Collider1", 1, true}, Row{9, "Collider1", 1, false}, Row{9, "Collider2", 2, true},
                Row{8, "Collider3", 3, true}, Row{10, "Collider3", 3, false}}) {
    SCOPED_TRACE(std::string(r.collider) + " in " + std::to_string(r.level));
    // Loading afresh for each row also clears a volume that an earlier row left standing, which
    // the lookup by name would otherwise find.
    Load(r.level);
    eng::GameObject& zone = Volume("SwapPoint", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f});
    auto* swap = zone.AddComponent<RobotOnHit>();
    eng::GameObject& panel = Make("MobileInput", nullptr, false);
    swap->MobileInputControlPanel = &panel;
    eng::Ref<eng::GameObject>* carSlots[] = {&swap->car1, &swap->car2, &swap->car3};
    eng::Ref<eng::GameObject>* robotSlots[] = {&swap->robot1, &swap->robot2, &swap->robot3};
    eng::GameObject* cars[3];
    eng::GameObject* robots[3];
    for (int i = 0; i < 3; ++i) {
      cars[i] = &Make("SwapCar" + std::to_string(i + 1), nullptr, false);
      robots[i] = &Make("Robot" + std::to_string(i + 1));
      *carSlots[i] = cars[i];
      *robotSlots[i] = robots[i];
    }
    eng::GameObject& figure = Make(r.collider, robots[r.figure - 1]);
    figure.transform().setPosition({0.0f, 1.0f, 0.0f});
    // Kinematic, so the figure stays at y = 1 inside the volume instead of falling.
    figure.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    figure.AddComponent<eng::BoxCollider>();
    Frames(2);  // the volume may be gone: only the scene objects are read
    EXPECT_TRUE(cars[r.figure - 1]->activeSelf());
    EXPECT_FALSE(robots[r.figure - 1]->activeSelf());
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(world.Find("SwapPoint") == nullptr, r.destroyed);
  }
}

TEST_F(DropLevel, AnUnnamedBodyInASwapVolumeIsDeactivatedAndTheControlsShow) {
  // Level 9 is where Collider2 removes the volume, so its survival here depends on the crate's
  // name, not on the level.
  Load(9);
  auto* swap = Volume("SwapPoint", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f}).AddComponent<RobotOnHit>();
  swap->MobileInputControlPanel = &Make("MobileInput", nullptr, false);
  swap->car2 = &Make("SwapCar2", nullptr, false);
  swap->robot2 = &Make("Robot2");
  eng::GameObject& crate = Make("Crate");
  crate.transform().setPosition({0.0f, 1.0f, 0.0f});
  crate.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  crate.AddComponent<eng::BoxCollider>();
  Frames(2);
  EXPECT_FALSE(crate.activeSelf());
  EXPECT_TRUE(swap->MobileInputControlPanel->activeSelf());
  EXPECT_FALSE(swap->car2->activeSelf());
  EXPECT_TRUE(world.Find("SwapPoint"));
  EXPECT_TRUE(eng::Log::Contains("touchCrate"));
}
