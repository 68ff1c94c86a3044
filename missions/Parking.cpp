/*
 * Takes each car that touches the transporter out of play, shows its parked copy and runs the
 * camera sequence that follows. OnCollisionEnter makes the immediate changes and picks the chain
 * by car number, which firstFlyBy, secondFlyBy and backToPlay then receive as an argument, so no
 * progress is stored here. Cars 1 to 3 end in backToPlay; car 4 stops after the second fly-by
 * while `success` counts down beside it. The view passes between VehicleCamera and SmoothFollow,
 * both on the object tagged "MainCamera".
 */
#include "missions/Parking.h"

#include <string>

#include "ads/MoPubAds.h"
#include "combat/EnemySwitches.h"
#include "engine/core/MissingReference.h"
#include "engine/path/PositionTween.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/vehicle/VehicleCamera.h"
#include "missions/CheckpointController.h"
#include "missions/ObjectiveLookups.h"
#include "missions/RobotEnding.h"
#include "player/SmoothFollow.h"
#include "player/VehicleManager.h"
#include "shell/GameDialogs_qx08.h"

using objectives::MainHub;
using objectives::Need;
using objectives::Tagged;

const eng::ClassInfo& Parking::StaticClass() {
  static const eng::ClassInfo info(
      "Parking",
      {eng::Op("displayCarParkingCam1_Car1", &Parking::displayCarParkingCam1_Car1),
       eng::Op("displayCarParkingCam2_Car1", &Parking::displayCarParkingCam2_Car1),
       eng::Op("displayCarParkingCam1_Car2", &Parking::displayCarParkingCam1_Car2),
       eng::Op("displayCarParkingCam2_Car2", &Parking::displayCarParkingCam2_Car2),
       eng::Op("displayCarParkingCam1_Car3", &Parking::displayCarParkingCam1_Car3),
       eng::Op("displayCarParkingCam2_Car3", &Parking::displayCarParkingCam2_Car3),
       eng::Op("displayfirstcam", &Parking::displayfirstcam), eng::Op("displaysecondcam", &Parking::displaysecondcam),
       eng::Op("success", &Parking::success)},
      &eng::Component::StaticClass());
  return info;
}

namespace {

template <class T>
T& OnCamera() {
  return Need<T>(Tagged("MainCamera"));
}

// A missing marker is skipped.
void SwitchMarker(const eng::Ref<eng::GameObject>& marker, bool on) {
  if (marker) marker->SetActive(on);
}

void RestartTween(const char* tag, bool reset) {
  auto& tween = eng::Require(Tagged(tag).GetComponent<eng::PositionTween>());
  if (reset) tween.ResetToBeginning();
  tween.setEnabled(true);
}

// Compares the whole name: "Car blue_3" gives 3, while "Car blue_5" or "Car blue_3x" gives 0,
// which the caller treats as not a car.
int CarNumber(const std::string& name) {
  for (int n = 1; n <= 4; ++n)
    if (name == "Car blue_" + std::to_string(n)) return n;
  return 0;
}

}  // namespace

void Parking::Start() {
  for (Markers* row : {&P2_L, &P3_L, &P4_L})
    for (auto& marker : *row) SwitchMarker(marker, false);
}

void Parking::OnCollisionEnter(const eng::Collision& collision) {
  const int car = CarNumber(collision.name());
  if (car == 0) return;
  MainHub().ClearUI();
  eng::GameObject& touching = eng::Require(collision.gameObject);
  touching.SetActive(false);
  eng::GameObject* dummies[] = {dummy1.get(), dummy2.get(), dummy3.get(), dummy4.get()};
  eng::GameObject* figures[] = {civilian2.get(), civilian3.get(), civilian4.get()};
  // The tables are indexed by car - 1: car 2 shows `dummy2`, `civilian3` and a marker from `P3_L`.
  // A missing copy or figure stops the contact, whereas a missing marker is skipped.
  eng::Require(dummies[car - 1], "a parked copy is missing").SetActive(true);
  // Car 4 has no successor, and `figures` and `next` hold three entries, so this test also keeps
  // the index in range.
  if (car < 4) {
    eng::Require(figures[car - 1], "a figure is missing").SetActive(true);
    // Build index 5 gives level 3 and so element 2 of the row; the range test below keeps the
    // menu-side indices from going negative.
    const int level = eng::SceneManager::GetActiveScene().buildIndex - 2;
    const Markers* next[] = {&P2_L, &P3_L, &P4_L};
    if (level >= 1 && level <= 6) SwitchMarker((*next[car - 1])[static_cast<size_t>(level - 1)], true);
  }
  OnCamera<eng::VehicleCamera>().setEnabled(false);
  OnCamera<SmoothFollow>().setEnabled(true);
  auto& body = eng::Require(collision.rigidbody, "the car has no rigid body");
  body.setVelocity({});
  body.setIsKinematic(false);
  if (car > 1) objectives::Manager().selectoffvehicle();
  if (car < 4) {
    // The routines run on this component, so switching the car off above does not touch them.
    StartCoroutine(firstFlyBy(car));
  } else {
    StartCoroutine(displayfirstcam());
    // Runs beside the fly-bys, so its 25 s count from the contact and not from their end.
    StartCoroutine(success());
  }
}

eng::Routine Parking::firstFlyBy(int car) {
  const bool later = car > 1;
  if (later) OnCamera<eng::VehicleCamera>().setEnabled(false);
  if (later) RestartTween("truckCam1", true);
  if (later) OnCamera<SmoothFollow>().setEnabled(true);
  // For car 1 this is the only restart and the tween goes on from where it stands; for later cars
  // it was rewound just above.
  RestartTween("truckCam1", false);
  OnCamera<SmoothFollow>().CameraSwitch(cam11.get(), 10.0f, 5.0f);
  co_await eng::Wait(5.0);
  StartCoroutine(secondFlyBy(car));
}

eng::Routine Parking::secondFlyBy(int car) {
  OnCamera<eng::VehicleCamera>().setEnabled(false);
  RestartTween("truckCam2", car > 1);
  OnCamera<SmoothFollow>().setEnabled(true);
  OnCamera<SmoothFollow>().CameraSwitch(cam22.get(), 10.0f, 5.0f);
  co_await eng::Wait(5.0);
  // Car 4 ends here, 10 s after the contact, and the view rests on `cam22` for the 15 s until
  // `success` fires.
  if (car < 4) backToPlay(car);
}

void Parking::backToPlay(int car) {
  ShowEndInterstitial();
  MoPubAds::showBanner();
  // After car 1 this is "civilian2". Tagged finds active objects only, so it relies on the figure
  // having been switched on at the contact.
  const std::string figure = "civilian" + std::to_string(car + 1);
  SetAnimBool(&Tagged(figure), "isWalking", true);
  auto& camera = OnCamera<eng::VehicleCamera>();
  camera.setEnabled(true);
  OnCamera<SmoothFollow>().setEnabled(false);
  // Set back before updatecheckpoint is called at the end, so that call starts from the first
  // checkpoint.
  CheckpointController::currentcheckpoint = 0;
  camera.SetMode(eng::VehicleCamera::kFollow);
  camera.fixedTarget = nullptr;
  OnCamera<CheckpointController>().updatecheckpoint();
}

eng::Routine Parking::success() {
  co_await eng::Wait(25.0);
  MainHub().Dia_Success();
}
