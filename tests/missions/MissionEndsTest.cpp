/*
 * Plays each way a mission can end, by kills, ramming, leaving an area, crossing the finish,
 * losing the civilian or smashing cars, and checks panels, ads, cameras and counters afterwards. A
 * test stores its own objects in `extra`, opens a level by build index, moves a body into contact
 * and steps frames. Delays are bracketed by one check shortly before the expected moment and one
 * shortly after. The kill count, the destroyed-car count and the pause and success flags are
 * static, so what one level leaves can reach the next unless something resets it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ads/AdIDs.h"
#include "ads/Rateus.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleCamera.h"
#include "missions/CamRotater.h"
#include "missions/CarDestruction.h"
#include "missions/CivilianRescue.h"
#include "missions/Destroycounter.h"
#include "missions/Finish.h"
#include "missions/RobbaryChase.h"
#include "missions/thegoal_qx08.h"
#include "player/ThirdPersonPlayerControl.h"
#include "scenes/LevelScaffold.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/TimeController.h"

namespace {

// Frame length in seconds; 50 frames make one second.
constexpr float kStep = 0.02f;

// Every level: the hub scaffold, the robot's controller on "char_shadow"
// (switched off: only its objects are used), the end-camera parts and a
// hidden rate-us panel; `extra` adds the mission's own objects.
struct EndsLevel : ::testing::Test {
  eng::World world;
  scenes::LevelParts parts;
  ThirdPersonPlayerControl* control = nullptr;
  // Must be set before Open, which runs it as part of the scene build.
  std::function<void(eng::World&)> extra;
  // Static so that AddCounter and the lambdas without captures can reach the panel. A lookup by
  // name would not do, since the panel is hidden and Find serves here as the test for what is
  // shown.
  static inline eng::GameObject* rateus = nullptr;

  void Open(int index) {
    ZibAdSdk::AdIDs::_interstitialOnGpEndId = "gp-end";
    eng::Build b;
    // All sixteen scenes hold the same objects, so what differs from level to level comes from the
    // build index alone.
    for (int i = 0; i < 16; ++i) b.scenes.push_back({"Level" + std::to_string(i), [this](eng::World& w) { build(w); }});
    world.SetBuild(b);
    world.LoadSceneNow(index);
    // The time scale is static and a mission end may have changed it; the delays measured below
    // count on 1.
    eng::Time::setTimeScale(1.0f);
    Frames(2);
  }

  void build(eng::World& w) {
    parts = scenes::BuildLevelScaffold(w, false);
    eng::GameObject& player = w.CreateObject("char_shadow");
    control = player.AddComponent<ThirdPersonPlayerControl>();
    control->setEnabled(false);
    control->Robot = &w.CreateObject("Robot", &player.transform());
    control->Car = &w.CreateObject("RobotCar", &player.transform());
    // Robot starts shown and RobotCar hidden, the state the ends are later expected to leave.
    control->Car->SetActive(false);
    control->RobotPanel = &w.CreateObject("Robotpanel");
    w.CreateObject("RobotCam");
    w.CreateObject("RotateCam").transform().setPosition({4, 9, 4});
    w.CreateObject("CamRotater").AddComponent<CamRotater>()->setEnabled(false);
    rateus = &w.CreateObject("Rateus");
    rateus->SetActive(false);
    // Runs last, so a mission's objects can look up the camera, the robot panel and the rest by
    // name or tag.
    if (extra) extra(w);
  }

  void Frames(int n) { world.RunFrames(n, kStep); }
  // Rounds to whole frames, because 0.02f is not exact and the quotient may fall just beside a
  // whole number: 1.9 s becomes 95 frames.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }
  bool Shown(const char* name) { return world.Find(name) != nullptr; }
  // A running total for the world, so tests compare it with a value taken before the event.
  int Shows() { return static_cast<int>(world.ads().CallsOf("showInterstitial").size()); }
  eng::GameObject* Obj(const char* name) { return world.Find(name); }
  // Needs both halves of the end camera: the vehicle camera and the rotator that `build` switched
  // off.
  bool Orbiting() {
    return parts.camera->GetComponent<eng::VehicleCamera>()->enabled() &&
           Obj("CamRotater")->GetComponent<CamRotater>()->enabled();
  }
  // A sphere body without gravity named `name`, placed by the test.
  static eng::GameObject& Mover(eng::World& w, const char* name, const eng::Vector3& at) {
    // Without gravity the body stays where a test puts it. Two movers touch once their centres are
    // less than 1 unit apart, twice the radius.
    eng::GameObject& o = w.CreateObject(name);
    o.transform().setPosition(at);
    o.AddComponent<eng::Rigidbody>()->setUseGravity(false);
    o.AddComponent<eng::SphereCollider>()->setRadius(0.5f);
    return o;
  }
};

// A pinned 2 x 1.5 x 4 car "ParkedCar" at the origin with its smashing
// objective and hidden effects "Sparks" and "Wreck".
void SmashableCar(eng::World& w) {
  eng::GameObject& car = w.CreateObject("ParkedCar");
  auto* body = car.AddComponent<eng::Rigidbody>();
  body->setUseGravity(false);
  // Frozen so that blows cannot push the car away; later blows are aimed at the same coordinates.
  // Its faces lie at x 1 and -1 and z 2 and -2.
  body->setConstraints(eng::kFreezeAll);
  car.AddComponent<eng::BoxCollider>()->setSize({2, 1.5f, 4});
  auto* d = car.AddComponent<CarDestruction>();
  d->Car = &car;
  d->ParticleSystem = &w.CreateObject("Sparks");
  d->ParticleSystemTwo = &w.CreateObject("Wreck");
  d->ParticleSystem->SetActive(false);
  d->ParticleSystemTwo->SetActive(false);
}

// Has to run after the level's own objects exist, since it finds them by name; the hidden panel
// comes from the static pointer instead.
void AddCounter(eng::World& w) {
  auto* c = w.CreateObject("Counter").AddComponent<Destroycounter>();
  c->MainCamera = w.FindWithTag("MainCamera");
  c->RobotCam = w.Find("RobotCam");
  c->RotateCam = w.Find("RotateCam");
  c->camrotator = w.Find("CamRotater");
  c->Robotpanel = w.Find("Robotpanel");
  c->RateusDia = EndsLevel::rateus;
}

TEST_F(EndsLevel, EveryKillTargetEndsItsLevelOnceReached) {
  // Indexed by build index; 0 marks a level that has no kill target.
  const int targets[16] = {0, 0, 0, 2, 10, 2, 2, 2, 2, 6, 3, 3, 3, 4, 3, 0};
  extra = AddCounter;
  for (int index = 0; index < 16; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(Destroycounter::TargetFor(index), targets[index]);
    Destroycounter::count = 7;  // left by an earlier scene
    // Cleared for each level so that the checks at index 4 cannot pass on a value left from
    // before.
    TimeController::isGamePaused = false;
    Rateus::missionSuccess = false;
    Open(index);
    EXPECT_EQ(Destroycounter::count, 0);
    const int shows = Shows();
    if (targets[index] == 0) {
      Destroycounter::count = 50;
      // Longer than the full sequence of about 2 + 10 seconds, so an end that was wrongly started
      // would have shown by now.
      Seconds(13);
      EXPECT_FALSE(Orbiting());
      EXPECT_FALSE(Shown("success"));
      continue;
    }
    // One kill short, held for longer than the 2 second delay, must not start the end.
    Destroycounter::count = targets[index] - 1;
    Seconds(3);
    EXPECT_FALSE(Orbiting());
    Destroycounter::count = targets[index] + 1;  // two kills at once still count
    Frames(1);
    // Reaching the target clears the count at once, well before the camera starts to orbit.
    EXPECT_EQ(Destroycounter::count, 0);
    Seconds(1.9);
    EXPECT_FALSE(Orbiting());
    // Brings the wait to about 2.1 s after the target was reached, having checked at about 1.9 s
    // that nothing orbits yet.
    Seconds(0.2);
    EXPECT_TRUE(Orbiting());
    EXPECT_FALSE(Shown("Robotpanel"));
    // This level ends on the rate-us panel with the game paused; even after 11 more seconds
    // neither the success panel nor an ad follows.
    if (index == 4) {
      EXPECT_TRUE(Shown("Rateus"));
      EXPECT_TRUE(TimeController::isGamePaused);
      EXPECT_TRUE(Rateus::missionSuccess);
      Seconds(11);
      EXPECT_FALSE(Shown("success"));
      EXPECT_EQ(Shows(), shows);
      continue;
    }
    Seconds(9.8);
    EXPECT_FALSE(Shown("success"));
    // Set just before the success panel is due, to show that the end clears the count a second
    // time. The value 1 is below each target still in play, so it cannot start another end.
    Destroycounter::count = 1;
    Seconds(0.3);
    EXPECT_TRUE(Shown("success"));
    EXPECT_GT(Shows(), shows);
    EXPECT_TRUE(parts.camera->activeSelf());  // the camera stays on
    EXPECT_TRUE(Shown("Robot"));
    EXPECT_EQ(Destroycounter::count, 0);
  }
}

TEST_F(EndsLevel, RammingTheRobberyCarWinsOnceAndTheCameraGoesOffAgain) {
  extra = [](eng::World& w) {
    eng::GameObject& robber = Mover(w, "RobberyCar", {0, 0, 0});
    auto* chase = robber.AddComponent<Robbarycar>();
    chase->MainCam = w.FindWithTag("MainCamera");
    chase->mapicon = &w.CreateObject("RobberIcon");
    chase->carPanel = &w.CreateObject("CarPanel");
    Mover(w, "CarEmty", {0, 0, 20});
  };
  Open(5);
  Destroycounter::count = 1;
  const int shows = Shows();
  // The centres are now 0.6 apart and the radii add up to 1, so the two bodies overlap and the ram
  // is registered.
  Obj("CarEmty")->transform().setPosition({0, 0, 0.6f});
  Frames(2);
  EXPECT_TRUE(world.FindObjectOfType<Robbarycar>()->caught());
  EXPECT_GT(Shows(), shows);
  EXPECT_FALSE(Shown("CarPanel"));
  EXPECT_TRUE(parts.hub->success->activeSelf());
  // Unlike the kill targets, this end switches the camera object off.
  EXPECT_FALSE(parts.camera->activeSelf());
  EXPECT_TRUE(Shown("Robot"));
  EXPECT_EQ(Destroycounter::count, 0);
  const int after = Shows();
  // Restores normal time so that the second ram is really simulated; the unchanged ad count then
  // shows that a caught car does not win twice.
  eng::Time::setTimeScale(1.0f);
  Obj("CarEmty")->transform().setPosition({0, 0, 20});
  Frames(2);
  Obj("CarEmty")->transform().setPosition({0, 0, 0.6f});
  Frames(2);
  EXPECT_EQ(Shows(), after);
}

TEST_F(EndsLevel, LeavingTheChaseAreaFailsThreeSecondsLater) {
  extra = [](eng::World& w) {
    eng::GameObject& area = w.CreateObject("ChaseArea");
    auto* box = area.AddComponent<eng::BoxCollider>();
    // Reaches 10 units from the origin in x and z. The player's car starts inside, and z 40 is
    // well outside, which makes the move an exit.
    box->setSize({20, 10, 20});
    box->setIsTrigger(true);
    auto* range = area.AddComponent<RobbaryCarOverRange>();
    range->MainCam = w.FindWithTag("MainCamera");
    range->carpanel = &w.CreateObject("CarPanel");
    Mover(w, "RobbaryCar_Player", {0, 0, 0});
  };
  Open(6);
  Obj("RobbaryCar_Player")->transform().setPosition({0, 0, 40});
  Frames(2);
  Seconds(2.9);
  EXPECT_FALSE(parts.hub->failed->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(parts.hub->failed->activeSelf());
  EXPECT_FALSE(Shown("CarPanel"));
  EXPECT_FALSE(parts.camera->activeSelf());
}

TEST_F(EndsLevel, TheFinishShowsTheRateUsPanelAndPausesTheGame) {
  extra = [](eng::World& w) {
    eng::GameObject& line = w.CreateObject("FinishBody");
    line.AddComponent<eng::BoxCollider>()->setSize({4, 4, 1});
    auto* f = line.AddComponent<Finish>();
    f->CarPanel = &w.CreateObject("CarPanel");
    f->mapicon = &w.CreateObject("FinishIcon");
    f->checkpoint = &w.CreateObject("Checkpoint");
    f->DiaRateus = EndsLevel::rateus;
    f->carexitButton = &w.CreateObject("CarExit");
    Mover(w, "CarEmtyG4", {0, 0, 20});
  };
  Open(7);
  // The line's box ends at z 0.5 and the sphere reaches down to 0.9 - 0.5 = 0.4, so they overlap
  // by 0.1.
  Obj("CarEmtyG4")->transform().setPosition({0, 0, 0.9f});
  Frames(2);
  EXPECT_TRUE(Shown("Rateus"));
  EXPECT_TRUE(TimeController::isGamePaused);
  EXPECT_TRUE(Rateus::missionSuccess);
  EXPECT_FALSE(Shown("FinishBody"));
  EXPECT_FALSE(Shown("CarExit"));
  // The map icon is looked at only after two seconds, although the line itself and the exit button
  // are gone at once.
  Seconds(2.1);
  EXPECT_FALSE(Shown("FinishIcon"));
}

TEST_F(EndsLevel, AFighterReachingTheCivilianFailsTheMissionTwoSecondsLater) {
  extra = [](eng::World& w) {
    eng::GameObject& man = Mover(w, "Civilian", {0, 0, 0});
    man.AddComponent<eng::Animator>();
    auto* death = man.AddComponent<DeathCivilian>();
    death->Maincam = w.FindWithTag("MainCamera");
    Mover(w, "Gangster2_Fighter", {0, 0, 20});
  };
  Open(8);
  Obj("Gangster2_Fighter")->transform().setPosition({0, 0, 0.9f});
  Frames(2);
  // The death animation starts on contact; the failure panel and the stopped animator come two
  // seconds later.
  EXPECT_EQ(Obj("Civilian")->GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).name, "zombie_death");
  Seconds(1.9);
  EXPECT_FALSE(parts.hub->failed->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(parts.hub->failed->activeSelf());
  EXPECT_FALSE(Obj("Civilian")->GetComponent<eng::Animator>()->enabled());
  EXPECT_FALSE(parts.camera->activeSelf());
}

TEST_F(EndsLevel, RobotArmBlowsBreakACarFromTheThirteenthHitAndTwoHundredTenWinInLevelOne) {
  extra = [](eng::World& w) {
    SmashableCar(w);
    // A car still standing polls for the win.
    eng::GameObject& other = w.CreateObject("OtherCar");
    other.transform().setPosition({50, 0, 0});
    // Has no collider, so the arm cannot break it. It remains after ParkedCar is gone, and its
    // component is what notices the total of 210.
    other.AddComponent<CarDestruction>()->Car = &other;
    eng::GameObject& arm = Mover(w, "Arm", {0, 0, 30});
    // Kinematic, so the arm stays exactly where the test puts it and is not thrown back by the
    // blow.
    arm.GetComponent<eng::Rigidbody>()->setIsKinematic(true);
    arm.setTag("RobotArms");
  };
  CarDestruction::DestroyedCar = 5;
  Open(4);
  EXPECT_EQ(CarDestruction::DestroyedCar, 0);
  auto* d = Obj("ParkedCar")->GetComponent<CarDestruction>();
  // One blow of the arm on the car: how many contact points it brings.
  Obj("Arm")->transform().setPosition({0, 0, 2.3f});
  Frames(1);
  // A hit is counted per contact point, not per blow, so one blow may add several.
  const int points = d->Hit;
  RecordProperty("contact_points_per_blow", points);
  EXPECT_GE(points, 1);
  EXPECT_TRUE(Shown("Sparks"));
  Seconds(1.6);
  EXPECT_FALSE(Shown("Sparks"));
  // Blows until the car breaks.
  for (int i = 0; i < 40 && Obj("ParkedCar"); ++i) {
    // The arm must leave before it returns, so that each blow is a new contact. At z 2.3 its
    // sphere reaches 1.8, which is 0.2 inside the car's face.
    Obj("Arm")->transform().setPosition({0, 0, 30});
    Frames(2);
    Obj("Arm")->transform().setPosition({0, 0, 2.3f});
    Frames(2);
  }
  // The hit count is read only if this check fails, that is, while the car can still be found.
  EXPECT_EQ(Obj("ParkedCar"), nullptr) << "hits " << d->Hit;
  EXPECT_GE(CarDestruction::DestroyedCar, 1);
  EXPECT_TRUE(Shown("Wreck"));
  EXPECT_FALSE(parts.hub->success->activeSelf());
  // Written directly, as smashing that many cars would take far too long; the next frame wins and
  // clears the total.
  CarDestruction::DestroyedCar = 210;
  Frames(1);
  EXPECT_TRUE(parts.hub->success->activeSelf());
  EXPECT_EQ(CarDestruction::DestroyedCar, 0);
  EXPECT_TRUE(Shown("Robot"));
  EXPECT_FALSE(Shown("RobotCar"));
}

// The car stays a target until the frame that breaks it ends: every hit of
// that frame from the 13th to the 19th counts, whichever of the blow's
// colliders brings it. Each box of the arm meets the car's side face with
// four contact points.
TEST_F(EndsLevel, EveryHitOfTheBreakingFrameInsideTheWindowCounts) {
  // Hits are boxes times four. Three boxes make 12, one short of breaking. Four make 16, so hits
  // 13 to 16 count 4. Five make 20, but hit 20 is past the window, leaving 13 to 19, which is 7.
  // Six make 24 and still count 7.
  struct Case {
    int boxes;
    int counted;
  };
  for (const Case c : {Case{3, 0}, Case{4, 4}, Case{5, 7}, Case{6, 7}}) {
    SCOPED_TRACE(c.boxes);
    extra = [c](eng::World& w) {
      SmashableCar(w);
      eng::GameObject& arm = w.CreateObject("Arm");
      arm.transform().setPosition({0, -30, 0});
      arm.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
      for (int k = 0; k < c.boxes; ++k) {
        eng::GameObject& part = w.CreateObject("Part", &arm.transform());
        part.setTag("RobotArms");
        // Boxes 0.5 long at 0.7 spacing leave gaps of 0.2. Six of them run from z -2 to 2, just
        // the length of the car's side, so each one meets the face in full.
        part.transform().setLocalPosition({0, 0, -1.75f + 0.7f * static_cast<float>(k)});
        part.AddComponent<eng::BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
      }
    };
    Open(4);
    // The boxes' near side is at 1.15 - 0.25 = 0.9, which is 0.1 inside the face at x 1. All of
    // them arrive in the same frame.
    Obj("Arm")->transform().setPosition({1.15f, 0, 0});
    Frames(1);
    EXPECT_EQ(CarDestruction::DestroyedCar, c.counted);
    // The car is gone exactly when at least one hit was counted.
    EXPECT_EQ(Obj("ParkedCar") == nullptr, c.counted > 0);
  }
}

}  // namespace
