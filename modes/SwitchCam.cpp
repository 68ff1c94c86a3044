/*
 * One class serves four kinds of trigger: OnTriggerEnter compares its object's name and then aims
 * the camera through fixOn or follow, or switches slow motion on. The two temporary effects are
 * ended by routines on the same component.
 */
#include "modes/SwitchCam.h"

#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/VehicleCamera.h"
#include "modes/AbsoluteTime.h"

namespace {
constexpr double kCageLook = 2.0;
constexpr double kSlowDown = 1.5;

eng::VehicleCamera& controllerOn(const eng::Ref<eng::GameObject>& camera) {
  return eng::Require(camera->GetComponent<eng::VehicleCamera>(), "no camera controller on MainCam");
}
}  // namespace

const eng::ClassInfo& SwitchCam::StaticClass() {
  static const eng::ClassInfo info(
      "SwitchCam", {eng::Op("cagecamoff", &SwitchCam::cagecamoff), eng::Op("SlowDownoff", &SwitchCam::SlowDownoff)},
      &eng::Component::StaticClass());
  return info;
}

void SwitchCam::fixOn(const eng::Ref<eng::GameObject>& point) {
  eng::VehicleCamera& camera = controllerOn(MainCam);
  camera.SetMode(eng::VehicleCamera::kFixed);
  // Stores the address of the point's transform, so the point must exist for as long as the camera
  // is fixed on it.
  camera.fixedTarget = &point->transform();
  camera.setEnabled(true);
}

void SwitchCam::follow() {
  eng::VehicleCamera& camera = controllerOn(MainCam);
  camera.SetMode(eng::VehicleCamera::kFollow);
  camera.setEnabled(true);
}

void SwitchCam::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  const std::string& own = gameObject().name();
  // Names must match exactly; an object with another name does nothing.
  if (own == "ChangeCam1") {
    fixOn(cam1);
  } else if (own == "ChangeCam2") {
    follow();
  } else if (own == "LookAtCage") {
    fixOn(CageCam);
    // Nothing in this class stops this routine, so following resumes after 2 s whatever was
    // switched in between.
    StartCoroutine("cagecamoff");
  } else if (own == "SlowDown") {
    eng::Require(GetComponent<AbsoluteTime>(), "no slow motion on SlowDown").setEnabled(true);
    StartCoroutine("SlowDownoff");
  }
}

eng::Routine SwitchCam::cagecamoff() {
  co_await eng::Wait(kCageLook);
  follow();
}

eng::Routine SwitchCam::SlowDownoff() {
  co_await eng::Wait(kSlowDown);
  eng::Require(GetComponent<AbsoluteTime>(), "no slow motion on SlowDown").setEnabled(false);
}
