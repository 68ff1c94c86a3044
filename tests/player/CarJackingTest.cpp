/*
 * Takes the robot through the door reaction for several door names and checks when the steps fall.
 * The fixture adds a driver, weapons and a vehicle manager to the parked-car level; Door wires
 * them under a door name, which picks the sequence, and WalkIn sends the robot into the door
 * trigger. WalkIn stops on the frame that logs the entry, so the seconds that follow count from
 * there. Door has to come before WalkIn. The log and the NavTarget values are static, so tests
 * clear or preset them where that matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/Mover.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/vehicle/VehicleCamera.h"
#include "player/CharshadowRotation.h"
#include "player/DriverReact2.h"
#include "player/SmoothFollow.h"
#include "player/Vechiclemmobileinputs.h"
#include "player/VehicleManager.h"
#include "tests/player/CarLevel.h"

namespace {

// The car level's door carries the door reaction, with a driver (pulled out
// of the seated model) and the vehicle manager, its lists empty.
struct JackLevel : CarLevel {
  DriverReact2* react = nullptr;
  eng::GameObject* driver = nullptr;
  eng::GameObject* seated = nullptr;
  eng::GameObject* standing = nullptr;
  // Which of these is used depends on the door: the fire door switches on the gun's Mover at the
  // attack, while the Axeman and Stickman doors show axe at the entry and axeHit at the attack.
  eng::GameObject* gun = nullptr;
  eng::GameObject* axe = nullptr;
  eng::GameObject* axeHit = nullptr;
  eng::GameObject* icon = nullptr;
  VehicleManager* manager = nullptr;

  // Builds the scene after SetUp has made the car. Parts that a sequence should switch on start
  // disabled or inactive, so that a later check can tell the sequence did it.
  void Door(const std::string& doorName) {
    eng::World& w = world;
    door->setName(doorName);
    driver = &w.CreateObject("Driver1");
    driver->transform().setPosition({-3.0f, 1.0f, 8.0f});
    driver->AddComponent<eng::Rigidbody>()->setUseGravity(false);
    driver->AddComponent<eng::CapsuleCollider>()->setEnabled(false);
    driver->AddComponent<eng::Animator>();
    driver->AddComponent<eng::NavAgent>()->setEnabled(false);
    driver->AddComponent<thegoal_qx08>()->setEnabled(false);
    driver->AddComponent<lookatplayer>()->setEnabled(false);
    driver->SetActive(false);
    seated = &w.CreateObject("DriverSeated", &car->transform());
    standing = &w.CreateObject("DriverStanding");
    standing->AddComponent<eng::Animator>()->setEnabled(false);
    standing->SetActive(false);
    gun = &w.CreateObject("DriverGun");
    gun->AddComponent<Mover>()->setEnabled(false);
    axe = &w.CreateObject("Axe");
    axe->SetActive(false);
    axeHit = &w.CreateObject("AxeHit");
    axeHit->SetActive(false);
    icon = &w.CreateObject("DriverIcon");
    icon->SetActive(false);
    auto* body = &w.CreateObject("CarBody", &car->transform());
    body->AddComponent<eng::BoxCollider>()->setEnabled(false);
    carCam->AddComponent<eng::VehicleCamera>();
    carCam->AddComponent<SmoothFollow>();
    eng::GameObject& vm = w.CreateObject("VManager");
    vm.setTag("VManager");
    manager = vm.AddComponent<VehicleManager>();
    car->GetComponent<eng::VehicleController>()->setEnabled(false);

    react = door->AddComponent<DriverReact2>();
    react->driver1 = driver;
    react->cracter1 = seated;
    react->cracter2 = standing;
    react->shotspawn = gun;
    react->playercar = body;
    react->Car2 = car;
    // Car, car_COM and CarShotCenter share one transform here, so the check on the driver's goal
    // holds whichever of them the reaction uses.
    react->Car = &car->transform();
    react->car_COM = &car->transform();
    react->CarShotCenter = &car->transform();
    react->charshadow = robot.player;
    react->Robot = control->Robot;
    react->Robotpanel = &Obj("Robotpanel");
    react->CarPanel = robot.carPanel;
    react->MainCAm = carCam;
    react->HitMapicon = icon;
    react->Axe = axe;
    react->Axecollider = axeHit;
    react->EneterButton = enterButton;
    react->ExitButton = exitButton;
    Frames(1);  // through the enter zone
  }

  // Enter pressed; the robot walks into the door trigger.
  void WalkIn() {
    // The walk runs one frame at a time so that it ends right at the logged entry, or after 500
    // frames. A failed ASSERT leaves only this helper; the calling test goes on.
    entry->EnterCar();
    for (int i = 0; i < 500 && !eng::Log::Contains("Player Trigger"); ++i) Frames(1);
    ASSERT_TRUE(eng::Log::Contains("Player Trigger"));
  }
  // The component that pins the robot to the car starts disabled and goes on at the takeover, so
  // it marks a taken car.
  bool Taken() const { return car->GetComponent<PlayerPosition_car>()->enabled(); }
  bool Attacking() const { return driver->GetComponent<lookatplayer>()->enabled(); }
};

}  // namespace

TEST_F(JackLevel, EachDriverKindFollowsItsTimeline) {
  struct Row {
    const char* door;
    // Seconds from the entry to the stand-up. The attack follows 3 s after that, the takeover 4 s
    // and the hiding of the door 7 s; for 2.0 that makes 5, 6 and 9 s after the entry.
    double standUp;
    bool gun, agent, item;
  };
  for (Row r : {Row{"Car1_fire_target", 2.0, true, false, false}, Row{"Car1_fight_target", 2.5, false, true, false},
                Row{"Car1_Axeman_target", 2.5, false, false, true},
                Row{"Car1_Stickman_target", 2.5, false, false, true}}) {
    SCOPED_TRACE(r.door);
    // googletest has already run SetUp once and will run TearDown after the body, so starting each
    // row with TearDown keeps the pairs matched. The log is emptied too, or the previous row's
    // entry line would end WalkIn at once.
    TearDown();
    eng::ResetStatics();
    eng::Log::Clear();
    SetUp();
    Door(r.door);
    WalkIn();
    EXPECT_FALSE(robot.player->GetComponent<eng::NavAgent>()->enabled());
    EXPECT_FALSE(robot.player->GetComponent<thegoal_qx08>()->enabled());
    EXPECT_TRUE(driver->activeSelf());
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(axe->activeSelf(), r.item);
    EXPECT_EQ(driver->GetComponent<eng::Rigidbody>()->constraints(), eng::kFreezeAll);
    EXPECT_EQ(driver->GetComponent<eng::Animator>()->currentState(), "pulled_from_seat_Mirrored");
    Seconds(r.standUp - 0.1);
    EXPECT_TRUE(seated->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(seated->activeSelf());
    EXPECT_TRUE(standing->activeSelf());
    EXPECT_EQ(standing->GetComponent<eng::Animator>()->currentState(), "stand_up");
    Seconds(2.8);
    EXPECT_FALSE(Attacking());
    Seconds(0.2);  // 3 s after the stand-up
    EXPECT_TRUE(Attacking());
    EXPECT_EQ(gun->GetComponent<Mover>()->enabled(), r.gun);
    EXPECT_EQ(driver->GetComponent<eng::NavAgent>()->enabled(), r.agent);
    EXPECT_EQ(axeHit->activeSelf(), r.item);
    EXPECT_TRUE(driver->GetComponent<thegoal_qx08>()->enabled());
    EXPECT_FALSE(Taken());
    Seconds(1.0);  // 4 s after the stand-up
    EXPECT_TRUE(Taken());
    EXPECT_EQ(NavTarget::CarName.get(), "Car1");
    EXPECT_EQ(NavTarget::TargetName.get(), r.door);
    EXPECT_EQ(NavTarget::Drivername.get(), "Driver1");
    EXPECT_FALSE(control->Robot->activeSelf());
    EXPECT_FALSE(BodyCapsule());
    EXPECT_EQ(Body().constraints(), eng::kFreezeAll);
    EXPECT_TRUE(eng::Log::Contains("garvity null"));
    EXPECT_TRUE(carCam->activeSelf());
    EXPECT_TRUE(exitButton->activeSelf());
    // A jacked car leaves this off although the exit button shows; an empty car switches it on.
    EXPECT_FALSE(car->GetComponent<ExitCarController>()->enabled());
    EXPECT_TRUE(car->GetComponent<eng::VehicleController>()->enabled());
    ASSERT_EQ(manager->vehicles.size(), 1u);
    EXPECT_EQ(manager->vehicles[0].get(), car->GetComponent<eng::VehicleController>());
    ASSERT_EQ(manager->ourvehicles.size(), 1u);
    EXPECT_EQ(manager->ourvehicles[0].get(), car);
    EXPECT_EQ(driver->GetComponent<thegoal_qx08>()->goal.get(), &car->transform());
    EXPECT_TRUE(door->activeSelf());
    Seconds(2.8);  // 4 s after the attack
    EXPECT_TRUE(door->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(door->activeSelf());
  }
}

TEST_F(JackLevel, AnEmptyCarIsTakenAfterTwoSecondsAndKeepsTheLastDriversName) {
  Door("Car1_Empty_target");
  // Preset to a name that this level's driver does not have, so finding it afterwards shows that
  // an empty car leaves it alone.
  NavTarget::Drivername = std::string("Driver7");
  WalkIn();
  EXPECT_FALSE(driver->activeSelf());
  Seconds(1.9);
  EXPECT_FALSE(Taken());
  Seconds(0.2);
  EXPECT_TRUE(Taken());
  EXPECT_TRUE(car->GetComponent<ExitCarController>()->enabled());
  EXPECT_TRUE(robot.player->GetComponent<CharshadowRotation>()->enabled());
  EXPECT_EQ(NavTarget::Drivername.get(), "Driver7");
  EXPECT_FALSE(door->activeSelf());
  // Exit, then Enter again: the same door takes the car anew.
  entry->ExitCar();
  EXPECT_FALSE(Taken());
  robot.player->transform().setPosition({0.0f, 1.0f, 0.0f});
  Frames(2);
  // The first walk's entry line would otherwise satisfy WalkIn before the robot had moved.
  eng::Log::Clear();
  WalkIn();
  Seconds(2.1);
  EXPECT_TRUE(Taken());
}

TEST_F(JackLevel, AnUnknownDoorOnlyStopsTheWalk) {
  Door("Car9_target");
  WalkIn();
  EXPECT_FALSE(robot.player->GetComponent<eng::NavAgent>()->enabled());
  // Longer than the 2 s of an empty car and the 6.5 s of the slower driver takeovers.
  Seconds(8.0);
  EXPECT_FALSE(driver->activeSelf());
  EXPECT_FALSE(Taken());
  EXPECT_TRUE(door->activeSelf());
}

TEST_F(JackLevel, DeactivatingTheDoorEarlyDropsThePendingSteps) {
  Door("Car1_fire_target");
  WalkIn();
  // Halfway to the fire door's stand-up at 2 s. The 8 s after the door is hidden reach past the
  // attack at 5 s and the takeover at 6 s.
  Seconds(1.0);
  door->SetActive(false);
  Seconds(8.0);
  EXPECT_TRUE(seated->activeSelf());
  EXPECT_FALSE(Attacking());
  EXPECT_FALSE(Taken());
}

TEST_F(JackLevel, ASecondEntryDuringASequenceStartsNothing) {
  Door("Car1_fire_target");
  WalkIn();
  Seconds(1.0);
  // Another of the robot's colliders, or the robot again, enters.
  robot.player->transform().setPosition({20.0f, 1.0f, 0.0f});
  Frames(2);
  eng::Log::Clear();
  robot.player->transform().setPosition({-2.0f, 1.0f, 8.0f});
  Frames(2);
  EXPECT_TRUE(eng::Log::Contains("Player Trigger"));
  Seconds(1.05);  // 2 s after the first entry: one stand-up
  EXPECT_FALSE(seated->activeSelf());
  // A little over 6 s from the first entry, which is 2 + 3 + 1. A sequence restarted by the second
  // entry would take the car only after 7 s.
  Seconds(4.0);
  EXPECT_TRUE(Taken());
  EXPECT_EQ(manager->vehicles.size(), 1u);
}

TEST_F(JackLevel, TheJackedCarDrivesThroughItsOwnTouchInputAndCarriesTheRobot) {
  Door("Car1_fight_target");
  car->AddComponent<Vechiclemmobileinputs>()->setEnabled(false);
  Controlsvertical::SteeringEular = 1.0f;  // a held pedal before the takeover moves nothing
  WalkIn();
  const float z0 = car->transform().position().z;
  // The fight door's takeover comes at 2.5 + 3 + 1 = 6.5 s, so this stops just before it and the
  // next step just after.
  Seconds(6.4);
  EXPECT_NEAR(car->transform().position().z, z0, 0.05f);
  Seconds(0.2);
  ASSERT_TRUE(Taken());
  Seconds(3.0);
  EXPECT_GT(car->GetComponent<eng::VehicleController>()->speed(), 5.0f);
  EXPECT_GT(car->transform().position().z - z0, 5.0f);
  EXPECT_EQ(robot.player->transform().position(), car->transform().position());
}
