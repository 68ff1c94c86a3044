/*
 * Delivers numbered cars to a transporter and checks what each delivery sets off: the parked copy,
 * the next marker, the camera fly-bys and, for the fourth car, the win. Deliver does the driving
 * by placing a car beside the transporter with a speed towards it. The accessors after it read the
 * follow camera, the vehicle camera and whether the manager's car is frozen.
 */
#include <gtest/gtest.h>

#include <string>

#include "ObjectiveLevel.h"
#include "engine/anim/Animator.h"
#include "engine/path/PositionTween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "missions/CheckpointController.h"
#include "missions/Parking.h"
#include "player/SmoothFollow.h"
#include "scenes/CarTransporter.h"
#include "scenes/CityStreets.h"

namespace {

const eng::Vector3 kTransporter{20.0f, 0.75f, 8.0f};

struct TransportLevel : ObjectiveLevel {
  TransportLevel() {
    place = [](eng::World& w) {
      scenes::BuildCityStreets(w);
      scenes::PlaceCarTransporter(w, kTransporter);
    };
  }
  // Car n rolls into the transporter's side.
  void Deliver(int n) {
    const std::string name = "Car blue_" + std::to_string(n);
    // The lanes lie 4 apart: cars 1 to 4 get -6, -2, 2 and 6 along x, relative to the transporter.
    const float lane = -6.0f + 4.0f * static_cast<float>(n - 1);
    Put(name.c_str(), kTransporter + eng::Vector3(lane, -0.2f, -3.2f));
    Obj(name.c_str()).GetComponent<eng::Rigidbody>()->setVelocity({0, 0, 4});
    Frames(5);
    // The car vanishing is the sign that the transporter took it.
    ASSERT_FALSE(Shown(name.c_str())) << name;
  }
  SmoothFollow& Follow() { return *parts.camera->GetComponent<SmoothFollow>(); }
  eng::VehicleCamera& Vehicle() { return *parts.camera->GetComponent<eng::VehicleCamera>(); }
  bool Frozen() { return parts.car->GetComponent<eng::Rigidbody>()->isKinematic(); }
};

}  // namespace

TEST_F(TransportLevel, EachCarLightsTheNextCarsMarkerOfItsLevelOnly) {
  for (int index : {3, 5, 8, 9, 10}) {
    SCOPED_TRACE(index);
    Open(index);
    for (int car = 1; car <= 3; ++car) {
      Deliver(car);
      EXPECT_TRUE(Shown(("ParkedCopy" + std::to_string(car)).c_str()));
      EXPECT_TRUE(Shown(("Civilian" + std::to_string(car + 1)).c_str()));
      for (int level = 1; level <= 8; ++level) {
        const std::string marker = "P" + std::to_string(car + 1) + "_L" + std::to_string(level);
        // Marker levels run two behind the build index: index 5 lights P2_L3 after car 1. Indexes
        // 9 and 10 would give levels 7 and 8, for which no marker may show.
        EXPECT_EQ(Shown(marker.c_str()), level == index - 2 && level <= 6) << marker;
      }
    }
  }
}

TEST_F(TransportLevel, ACarsFlyBysRunFiveSecondsEachAndGiveTheCameraBack) {
  Open(5);
  // Set to a non-zero value, so the 0 further down proves a reset.
  CheckpointController::currentcheckpoint = 2;
  Deliver(1);
  EXPECT_FALSE(Frozen());  // the first car leaves the manager's vehicle free
  EXPECT_FALSE(Shown("GameControls"));
  EXPECT_TRUE(Follow().enabled());
  EXPECT_EQ(Follow().target.get(), &Obj("TruckCam1").transform());
  EXPECT_FALSE(Vehicle().enabled());
  Seconds(4.9);
  EXPECT_EQ(Follow().target.get(), &Obj("TruckCam1").transform());
  // This reaches 5.1 s, past the first fly-by. The later waits reach 9.9 and 10.1 s, either side
  // of the end of the second.
  Seconds(0.2);
  EXPECT_EQ(Follow().target.get(), &Obj("TruckCam2").transform());
  const int ads = Interstitials();
  Seconds(4.8);
  EXPECT_TRUE(Follow().enabled());
  Seconds(0.2);
  EXPECT_GT(Interstitials(), ads);
  EXPECT_FALSE(Follow().enabled());
  EXPECT_TRUE(Vehicle().enabled());
  EXPECT_EQ(Vehicle().cameraMode, eng::VehicleCamera::kFollow);
  EXPECT_FALSE(Vehicle().fixedTarget);
  EXPECT_TRUE(Obj("Civilian2").GetComponent<eng::Animator>()->GetBool("isWalking"));
  EXPECT_EQ(CheckpointController::currentcheckpoint, 0);
  EXPECT_TRUE(Shown("Gate1"));
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("SelectedPlayer"));

  Deliver(2);  // later cars freeze it
  EXPECT_TRUE(Frozen());
  EXPECT_TRUE(Obj("TruckCam1").GetComponent<eng::PositionTween>()->enabled());
}

TEST_F(TransportLevel, TheFourthCarWinsTwentyFiveSecondsLaterWhateverCameBefore) {
  eng::PlayerPrefs::SetInt("SelectedPlayer", 2);
  Open(7);
  // The fourth car is delivered first and alone, so the win can't depend on a count of earlier
  // ones.
  Deliver(4);
  EXPECT_TRUE(Shown("ParkedCopy4"));
  EXPECT_TRUE(Frozen());
  EXPECT_FALSE(Shown("P2_L5") || Shown("P3_L5") || Shown("P4_L5"));
  Seconds(10.1);
  EXPECT_EQ(Follow().target.get(), &Obj("TruckCam2").transform());  // it stays there
  EXPECT_TRUE(Follow().enabled());
  // Brings the time to 24.9 s, and the next wait brings it to 25.1 s.
  Seconds(14.8);
  EXPECT_FALSE(Succeeded());
  Seconds(0.2);
  EXPECT_TRUE(Succeeded());
  EXPECT_EQ(eng::PlayerPrefs::GetInt("SelectedPlayer", -1), 2);  // the mission writes no key
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("PreviousPlayer"));
}

TEST_F(TransportLevel, OtherCarsTouchingTheTransporterChangeNothing) {
  Open(5);
  // The same lane and speed as car 1 gets in Deliver, but a different object.
  Put("PlayerCar", kTransporter + eng::Vector3(-6.0f, -0.75f, -3.3f));
  Obj("PlayerCar").GetComponent<eng::Rigidbody>()->setVelocity({0, 0, 4});
  Frames(5);
  EXPECT_TRUE(Shown("PlayerCar"));
  EXPECT_TRUE(Shown("GameControls"));
  EXPECT_FALSE(Shown("ParkedCopy1"));
  EXPECT_FALSE(Follow().enabled());
}
