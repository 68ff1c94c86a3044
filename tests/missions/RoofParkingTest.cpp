/*
 * Plays the roof parking sequence in a full level: a car stops on a spot, a ring fills, the Up
 * buttons appear, and holding one raises the lift until release or the top trigger. RoofLevel
 * stores a scene builder in `place`, which runs when a test calls Open, so objects have to be
 * fetched after that call. The parked spot's name is shared static state, ParkingName, which
 * decides the lift an Up operation moves; some tests write it directly instead of parking. A lift
 * counts as rising while its RoofParking component is enabled.
 */
#include <gtest/gtest.h>

#include <string>

#include "ObjectiveLevel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "missions/RoofParking.h"
#include "scenes/CityStreets.h"
#include "scenes/RoofLift.h"
#include "scenes/SceneLookup.h"
#include "shell/Healthbar.h"

namespace {

const eng::Vector3 kSpot{15.0f, 1.0f, 0.0f};

// The level's roof lift, the other nine lifts of the spot table in a row
// (each a platform with RoofParking off), the lift-down triggers and their
// markers, and a stranger body.
struct RoofLevel : ObjectiveLevel {
  RoofLevel() {
    place = [](eng::World& w) {
      scenes::PlaceRoofLift(w, kSpot);
      // Starts at 1 because PlaceRoofLift has already built the lift of entry 0.
      for (int i = 1; i < 10; ++i) {
        eng::GameObject& lift = w.CreateObject(std::string("Lift_") + switchonParking::kSpots[i].lift);
        // Lift() finds lifts by tag, so the tag is what the tests depend on; the object's name is
        // just a label.
        lift.setTag(switchonParking::kSpots[i].lift);
        lift.transform().setPosition({40.0f + 6.0f * static_cast<float>(i), -0.2f, 40.0f});
        lift.AddComponent<RoofParking>()->setEnabled(false);
      }
      const char* downs[] = {"LiftDownCollider (1)", "LiftDownCollider (10)", "LiftDownCollider (5)"};
      for (int i = 0; i < 3; ++i) {
        // Boxes of edge 2 stand 10 apart, at x = -40, -50 and -60, so the stranger enters one at a
        // time. The lift-down test repeats this formula and must change with it.
        const eng::Vector3 at{-40.0f - 10.0f * static_cast<float>(i), 1.0f, 0.0f};
        auto* down = scenes::BuildTriggerBox(w, downs[i], at, {2, 2, 2}).AddComponent<LiftDownScript>();
        const std::string n = std::to_string(i);
        // Creates the object switched off, so that seeing it later proves the script showed it.
        auto hidden = [&w](const std::string& name) {
          eng::GameObject& o = w.CreateObject(name);
          o.SetActive(false);
          return &o;
        };
        down->Adstatement = hidden("Notice" + n);
        down->LiftDown1 = &w.CreateObject("Down1_" + n);
        down->LiftDown4 = &w.CreateObject("Down4_" + n);
        int k = 0;
        // Walks the ten fields by address; k goes up before use, so the first trigger's markers
        // are Marker0_1 to Marker0_10 in field order.
        for (auto* m : {&down->CheckpointL1, &down->CheckpointL2, &down->CheckpointL3, &down->CheckpointL4,
                        &down->CheckpointL5, &down->CheckpointL6, &down->CheckpointL7, &down->CheckpointL8,
                        &down->CheckpointL9, &down->CheckpointL10})
          *m = hidden("Marker" + n + "_" + std::to_string(++k));
      }
      eng::GameObject& stranger = w.CreateObject("Stranger");
      // Waits high above the level without gravity until a test moves it into a trigger.
      stranger.transform().setPosition({0.0f, 50.0f, -100.0f});
      stranger.AddComponent<eng::Rigidbody>()->setUseGravity(false);
      stranger.AddComponent<eng::SphereCollider>()->setRadius(0.4f);
    };
  }
  switchonParking& Spot() { return *Obj("RoofParking1_1").GetComponent<switchonParking>(); }
  eng::GameObject& Lift(const char* tag) { return *world.FindWithTag(tag); }
  bool Rising(const char* tag) { return Lift(tag).GetComponent<RoofParking>()->enabled(); }
  // Pointer down (or up) on an Up button.
  void Hold(const char* button, bool down) {
    // Sends real pointer events to the button, so the button's wiring to the lift is exercised
    // too, not just the operation behind it.
    auto* trigger = Obj(button).GetComponent<eng::EventTrigger>();
    if (down)
      trigger->SendPointerDown({});
    else
      trigger->SendPointerUp({});
  }
  // Puts the car over the spot at near-ground height instead of kSpot's y of 1, then gives the
  // trigger two frames to notice it.
  void ParkCar() {
    Put("RoofCar", {kSpot.x, 0.1f, kSpot.z});
    Frames(2);
  }
};

}  // namespace

TEST_F(RoofLevel, ThePlayersCarOnTheSpotCutsTheCameraFillsTheRingAndShowsUpSevenSecondsLater) {
  eng::PlayerPrefs::SetInt("SelectedPlayer", 3);  // any group drives the level's car
  Open(12);
  // The stranger goes first, while nothing is parked, so an empty ParkingName proves that it was
  // ignored.
  Put("Stranger", kSpot);
  Frames(2);
  EXPECT_FALSE(Shown("LiftRing"));  // other bodies do not park
  EXPECT_TRUE(switchonParking::ParkingName.get().empty());
  ParkCar();
  auto* cam = parts.camera->GetComponent<eng::VehicleCamera>();
  EXPECT_EQ(cam->cameraMode, eng::VehicleCamera::kFixed);
  EXPECT_EQ(cam->fixedTarget.get(), &Obj("RoofCam").transform());
  EXPECT_FALSE(Shown("GameControls"));
  EXPECT_TRUE(Shown("LiftRing"));
  EXPECT_TRUE(Obj("LiftRing").GetComponent<Healthbar>()->enabled());
  EXPECT_EQ(switchonParking::ParkingName.get(), "RoofParking1_1");
  EXPECT_FALSE(Shown("LiftMarker1"));
  // Brackets the seven seconds. With the two frames from ParkCar the checks fall at about 6.94 s
  // and 7.14 s.
  Seconds(6.9);
  EXPECT_FALSE(Shown("UpButton1"));
  Seconds(0.2);
  EXPECT_FALSE(Shown("LiftRing"));
  EXPECT_FALSE(OnCanvas("LiftRing").GetComponent<Healthbar>()->enabled());
  EXPECT_TRUE(Shown("UpButton1"));
  EXPECT_TRUE(Shown("UpButton2"));
  EXPECT_EQ(OnCanvas("LiftRing").GetComponent<eng::Image>()->fillAmount(), 0.0f);
}

// Tries each spot of the table with all four operations. A lift may rise just when the operation's
// group is the spot's own, and then no other lift may move.
TEST_F(RoofLevel, EachUpOperationServesOnlyItsOwnSpots) {
  Open(12);
  using Op = void (switchonParking::*)();
  // The position in the array gives the group, not the digits in the name: group 3 is UpLift3456
  // and group 4 is UpLift4. The release array must keep the same order.
  const Op press[] = {&switchonParking::UpLift, &switchonParking::UpLift2, &switchonParking::UpLift3456,
                      &switchonParking::UpLift4};
  const Op release[] = {&switchonParking::UpLiftRelease, &switchonParking::UpLift2Release,
                        &switchonParking::UpLift3456Release, &switchonParking::UpLift4Release};
  for (const switchonParking::Spot& spot : switchonParking::kSpots) {
    for (int group = 1; group <= 4; ++group) {
      SCOPED_TRACE(std::string(spot.name) + " group " + std::to_string(group));
      // Names the parked spot directly, so one switchonParking component can stand in for every
      // spot without driving the car around.
      switchonParking::ParkingName = std::string(spot.name);
      (Spot().*press[group - 1])();
      // Both loops refer into the same table, so comparing addresses tells whether this is the
      // same entry.
      for (const switchonParking::Spot& other : switchonParking::kSpots)
        EXPECT_EQ(Rising(other.lift), group == spot.group && &other == &spot) << other.lift;
      (Spot().*release[group - 1])();
      // Also switches the lift off before the next combination, which would otherwise start with
      // it rising.
      EXPECT_FALSE(Rising(spot.lift));
    }
  }
}

TEST_F(RoofLevel, HoldingUpRaisesTheLiftWithTheCarUntilReleasedWithoutALimit) {
  switchonParking::ParkingName = std::string("RoofParking1_1");  // kept from an earlier scene
  Open(12);
  ParkCar();
  Seconds(7.1);
  Hold("UpButton1", true);
  auto* sound = Lift("Lift1UP").GetComponent<eng::AudioSource>();
  // The lift climbs one unit a second from -0.2, so ten seconds bring it to 9.8; the tolerance of
  // 0.05 covers two frames of 0.02.
  Seconds(10);
  EXPECT_NEAR(Lift("Lift1UP").transform().position().y, -0.2f + 10.0f, 0.05f);  // past the roof
  EXPECT_GT(Obj("RoofCar").transform().position().y, 9.0f);
  EXPECT_TRUE(world.trace().Contains("audio", "Lift1: liftsound (one shot)"));
  EXPECT_TRUE(sound->isPlaying());
  // The one-second loop clip starts again only once it has ended: about ten
  // plays in ten seconds, besides the one-shot.
  EXPECT_LE(sound->plays().size(), 12u);
  EXPECT_GE(sound->plays().size(), 10u);
  Hold("UpButton1", false);
  // A further second without the button must neither lift nor lower it.
  Seconds(1);
  EXPECT_NEAR(Lift("Lift1UP").transform().position().y, -0.2f + 10.0f, 0.05f);
}

TEST_F(RoofLevel, TheTopTriggerStopsEveryLiftAndGivesTheControlsBack) {
  Open(12);
  ParkCar();
  Seconds(7.1);
  // All the lifts are set rising by hand, so that one entry at the top can be seen to stop them
  // all and not just the parked one.
  for (const switchonParking::Spot& spot : switchonParking::kSpots) Lift(spot.lift).GetComponent<RoofParking>()->setEnabled(true);
  // A body other than the car is enough to set off the top trigger.
  Put("Stranger", Obj("LiftTop").transform().position());
  Frames(2);
  EXPECT_TRUE(eng::Log::Contains("col name is: Stranger"));
  for (const switchonParking::Spot& spot : switchonParking::kSpots) EXPECT_FALSE(Rising(spot.lift)) << spot.lift;
  EXPECT_FALSE(Lift("Lift1UP").GetComponent<eng::AudioSource>()->enabled());
  EXPECT_FALSE(Shown("UpButton1") || Shown("UpButton2"));
  auto* cam = parts.camera->GetComponent<eng::VehicleCamera>();
  EXPECT_EQ(cam->cameraMode, eng::VehicleCamera::kFollow);
  EXPECT_FALSE(cam->fixedTarget);
  EXPECT_TRUE(Shown("GameControls"));
}

TEST_F(RoofLevel, ALiftDownTriggerPutsEveryLiftBackAndItsGroupShowsTheNotice) {
  const eng::Vector3 lift1{0.4289551f, -15.82066f, 10.7f};
  const eng::Vector3 lift4{0.4289551f, -15.62f, 10.93f};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Open(12);
    // Moved off its place first, as otherwise the return could not be told from never having left.
    Lift("Lift1UP").transform().setPosition({5, 5, 5});
    Put("Stranger", {-40.0f - 10.0f * static_cast<float>(i), 1.0f, 0.0f});
    // A slow drift, 0.02 units over the two frames, so the body stays inside the box and its speed
    // shows whether the trigger stopped it.
    Obj("Stranger").GetComponent<eng::Rigidbody>()->setVelocity({0, 0, 0.5f});
    Frames(2);
    const std::string n = std::to_string(i);
    EXPECT_LT(eng::Vector3::Distance(Lift("Lift1UP").transform().localPosition(), lift1), 1e-4f);
    EXPECT_LT(eng::Vector3::Distance(Lift("Lift4_1UP").transform().localPosition(), lift4), 1e-4f);
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(Shown(("Marker" + n + "_" + std::to_string(k)).c_str())) << k;
    // The first two triggers show the notice, take the controls away and stop the body; the third
    // does none of these, though it too resets the lifts and shows its markers.
    const bool group = i < 2;
    EXPECT_EQ(Shown(("Notice" + n).c_str()), group);
    EXPECT_EQ(Shown("GameControls"), !group);
    // Trigger 0 hides its Down1 object, trigger 1 its Down4 object, and trigger 2 neither.
    EXPECT_EQ(Shown(("Down1_" + n).c_str()), i != 0);
    EXPECT_EQ(Shown(("Down4_" + n).c_str()), i != 1);
    EXPECT_EQ(Obj("Stranger").GetComponent<eng::Rigidbody>()->velocity().magnitude() < 1e-4f, group);
  }
}
