/*
 * Moves objects into trigger volumes and checks what happens to the camera and to the engine's
 * clock. The race tests place the dog or a rival straight onto a trigger and run a few frames for
 * it to react; the stunt test does the same with a car in a small scene of its own. Time scale and
 * physics step are static engine values shared by slow motion, dialogs and scene loads, so several
 * tests check who may change them and who must give them back.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "modes/AbsoluteTime.h"
#include "modes/StuntsColiderr.h"
#include "player/SmoothFollow.h"
#include "shell/GameDialogs_qx08.h"
#include "RaceFixture.h"

using racefix::RaceScene;

namespace {
// The named object must be present in the scene, since the lookup result is used directly.
eng::Vector3 at(RaceScene& s, const char* name) { return s.w.Find(name)->transform().position(); }
}  // namespace

TEST(RaceCameras, EachTriggerSwitchesTheCameraForThePlayersDogOnly) {
  struct Case {
    const char* trigger;
    int mode;
    const char* fixedOn;
  };
  const Case cases[] = {{"ChangeCam1", eng::VehicleCamera::kFixed, "cam1"},
                        {"ChangeCam2", eng::VehicleCamera::kFollow, nullptr},
                        {"LookAtCage", eng::VehicleCamera::kFixed, "CageCam"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    RaceScene s;
    s.launch();
    // Orbit mode with the camera off is a state that no row expects, so any reaction to a trigger
    // shows. The rival has to go first, because the dog's entry changes this state.
    s.camera().SetMode(eng::VehicleCamera::kOrbit);
    s.camera().setEnabled(false);
    s.place(s.parts.rivals[0], at(s, c.trigger));
    s.frames(2);
    EXPECT_EQ(s.camera().cameraMode, eng::VehicleCamera::kOrbit) << "a rival changes nothing";
    EXPECT_FALSE(s.camera().enabled());
    s.place(s.parts.dog, at(s, c.trigger));
    s.frames(2);
    EXPECT_EQ(s.camera().cameraMode, c.mode);
    EXPECT_TRUE(s.camera().enabled());
    if (c.fixedOn) {
      EXPECT_EQ(s.camera().fixedTarget.get(), &s.w.Find(c.fixedOn)->transform());
    }
  }
}

TEST(RaceCameras, TheCageLookReturnsToFollowTwoSecondsAfterEachEntry) {
  RaceScene s;
  s.launch();
  s.runFor(3.1);  // past the launch's own follow
  const eng::Vector3 look = at(s, "LookAtCage");
  // Far enough back to leave the trigger, so that the next placement counts as a new entry.
  const eng::Vector3 away = look + eng::Vector3{0, 0, -20};
  s.place(s.parts.dog, look);
  s.frames(3);
  EXPECT_EQ(s.camera().cameraMode, eng::VehicleCamera::kFixed);
  s.place(s.parts.dog, away);
  s.runFor(1.0);
  s.place(s.parts.dog, look);  // again within the 2 s
  s.frames(3);
  s.place(s.parts.dog, away);
  s.runFor(1.2);
  EXPECT_EQ(s.camera().cameraMode, eng::VehicleCamera::kFollow) << "the first entry's return";
  // Fixed mode is set by hand so that the second return can be seen. About 1.2 s have passed since
  // the second entry; 0.7 s more makes 1.9 s with the mode unchanged, and another 0.4 s goes past
  // the 2 s.
  s.camera().SetMode(eng::VehicleCamera::kFixed);
  s.runFor(0.7);
  EXPECT_EQ(s.camera().cameraMode, eng::VehicleCamera::kFixed);
  s.runFor(0.4);
  EXPECT_EQ(s.camera().cameraMode, eng::VehicleCamera::kFollow) << "the second entry's return";
}

TEST(RaceCameras, SlowMotionHoldsForItsStretchThenGivesTimeBack) {
  RaceScene s;
  s.launch();
  s.place(s.parts.dog, at(s, "SlowDown"));
  s.frames(3);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.09f);
  // The step shrinks with the scale, 0.02 x 0.09 = 0.0018, which keeps physics at 50 steps per
  // real second.
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.0018f);
  // 1.5 s of scaled time: about 16.7 s of frames.
  s.runFor(16.2);
  // 16.2 s of frames make 16.2 x 0.09 = 1.458 s of scaled time, just short of the 1.5 s.
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.09f);
  s.runFor(0.4);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
  EXPECT_FALSE(s.parts.slowDown->GetComponent<AbsoluteTime>()->enabled());
}

TEST(RaceCameras, AResultDialogDuringSlowMotionKeepsTimeStopped) {
  RaceScene s;
  s.launch();
  s.place(s.parts.dog, at(s, "SlowDown"));
  s.frames(3);
  s.parts.hub->Dia_Failed();
  s.frames(5);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f) << "slow motion yields to the dialog";
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.0018f);
  // The stretch stands still at time scale 0; switched off, the step comes back
  // while the dialog keeps the time stopped.
  s.runFor(30.0);
  AbsoluteTime& slow = *s.parts.slowDown->GetComponent<AbsoluteTime>();
  // The component must still be on here, or switching it off below would change nothing and the
  // step check would prove nothing.
  ASSERT_TRUE(slow.enabled());
  slow.setEnabled(false);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
}

TEST(RaceCameras, RestartDuringSlowMotionLeavesTheNextSceneAtFullSpeed) {
  eng::World w;
  eng::Build b;
  // Scene loading runs this builder again on every load, and nothing it builds is kept by the
  // test, so the objects are looked up by name and tag.
  b.scenes.push_back({"Race", [](eng::World& world) { scenes::BuildRaceScene(world, {}); }});
  w.SetBuild(b);
  ASSERT_TRUE(w.LoadSceneNow(0));
  w.RunFrame(racefix::kFrame);
  ASSERT_TRUE(eng::PressButton(w, "PlayGamee"));
  w.RunFrames(2, racefix::kFrame);
  ASSERT_TRUE(eng::PressButton(w, "playbtn"));
  w.RunFrames(2, racefix::kFrame);
  eng::GameObject* slow = w.Find("SlowDown");
  w.FindWithTag("Player")->transform().setPosition(slow->transform().position());
  w.RunFrames(3, racefix::kFrame);
  // Slow motion has to be on before the scene is left; otherwise the checks after the reload would
  // pass without testing anything.
  ASSERT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.0018f);
  // Leaving the scene while slow motion is on.
  w.LoadSceneNow(0);
  w.RunFrames(2, racefix::kFrame);
  // The clock values do not belong to a scene, so a step left at 0.0018 would carry over into the
  // reloaded one.
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST(AbsoluteTime, DisablingGivesBackTheStepAndTheScaleUnlessADialogHoldsIt) {
  struct Case {
    float scaleAtDisable;
    float scaleAfter;
  };
  // The first case leaves the slow scale as it is and expects 1 back; the second sets 0, as a
  // dialog does, and expects it to stay 0.
  for (const Case c : {Case{0.09f, 1.0f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(c.scaleAtDisable);
    eng::World w;
    auto* slow = w.CreateObject("abs").AddComponent<AbsoluteTime>();
    // Only 0.2 s of frames, well within the 1.5 s stretch, so the component cannot have ended by
    // itself before it is switched off.
    w.RunFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.09f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.0018f);
    eng::Time::setTimeScale(c.scaleAtDisable);
    slow->setEnabled(false);
    w.RunFrame(0.1f);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), c.scaleAfter);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
  }
}

namespace {
// A driving scene's stunt: the main camera with its controller and follow
// script, the trigger with its target, and a car to drive into it.
struct StuntScene {
  eng::World w;
  StuntsColiderr* stunt = nullptr;
  eng::GameObject* car = nullptr;
  StuntScene() {
    eng::GameObject& cam = w.CreateObject("Main Camera");
    cam.setTag("MainCamera");
    cam.AddComponent<eng::VehicleCamera>();
    // Off at the start, so that the test can see the stunt switch it on.
    cam.AddComponent<SmoothFollow>()->setEnabled(false);
    eng::GameObject& trigger = w.CreateObject("StuntTrigger");
    trigger.transform().setPosition({0, 0, 10});
    auto* box = trigger.AddComponent<eng::BoxCollider>();
    // With its centre at z 10 and a depth of 2, the trigger spans z 9 to 11. The car is 4 long and
    // starts at the origin, spanning -2 to 2, so the first frame runs with it outside.
    box->setSize({10, 4, 2});
    box->setIsTrigger(true);
    stunt = trigger.AddComponent<StuntsColiderr>();
    eng::GameObject& target = w.CreateObject("stuntcam");
    target.SetActive(false);
    stunt->stuntcam = &target.transform();
    car = &w.CreateObject("Car");
    // Kinematic, so the car stays where the test puts it instead of falling.
    car->AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    car->AddComponent<eng::BoxCollider>()->setSize({2, 1, 4});
    w.RunFrame(racefix::kFrame);
  }
  SmoothFollow& follow() { return *w.FindWithTag("MainCamera")->GetComponent<SmoothFollow>(); }
  eng::VehicleCamera& controller() { return *w.FindWithTag("MainCamera")->GetComponent<eng::VehicleCamera>(); }
};
}  // namespace

TEST(StuntCamera, AnyColliderShowsTheTargetInSlowTimeForTwoSeconds) {
  StuntScene s;
  s.car->transform().setPosition({0, 0, 10});
  s.w.RunFrames(2, racefix::kFrame);
  EXPECT_TRUE(s.w.Find("stuntcam"));
  EXPECT_EQ(s.follow().target.get(), s.stunt->stuntcam.get());
  EXPECT_FLOAT_EQ(s.follow().distance, 9.51f);
  EXPECT_FLOAT_EQ(s.follow().height, 2.87f);
  EXPECT_TRUE(s.follow().enabled());
  EXPECT_FALSE(s.controller().enabled());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.1f);
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f) << "the physics step is left alone";
  // Out and in again during the view: a second run, ended by the first.
  s.car->transform().setPosition({0, 0, -10});
  // The frames spent outside let the exit register; without them the move back would not count as
  // a second entry.
  s.w.RunFrames(2, racefix::kFrame);
  s.car->transform().setPosition({0, 0, 10});
  s.w.RunFor(18.0, racefix::kFrame);
  // The view's 2 s are scaled time, 20 s of frames at 0.1: 18 s make only 1.8 s, and the next 2.2
  // s take it to 2.02 s.
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.1f);
  s.w.RunFor(2.2, racefix::kFrame);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_TRUE(s.controller().enabled());
  EXPECT_FALSE(s.follow().enabled());
  EXPECT_FALSE(s.w.Find("StuntTrigger"));
  // The second run began only a few frames after the first, so 3 s at full speed would reveal any
  // later change it made to the time scale.
  s.w.RunFor(3.0, racefix::kFrame);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f) << "the second run ended with the trigger";
}
