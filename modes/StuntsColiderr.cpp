/*
 * Gives a short slow-motion stunt view by handing the main camera from VehicleCamera to
 * SmoothFollow, then restores both.
 */
#include "modes/StuntsColiderr.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleCamera.h"
#include "player/SmoothFollow.h"

namespace {
constexpr float kDistance = 9.51f;
constexpr float kHeight = 2.87f;
constexpr float kStuntScale = 0.1f;
constexpr double kStuntView = 2.0;

template <class T>
T& onMainCamera() {
  eng::GameObject& cam = eng::Require(eng::GameObject::FindWithTag("MainCamera"), "no main camera");
  return eng::Require(cam.GetComponent<T>(), "a camera component is missing");
}
}  // namespace

const eng::ClassInfo& StuntsColiderr::StaticClass() {
  static const eng::ClassInfo info("StuntsColiderr", {eng::Op("displayfirstcam", &StuntsColiderr::displayfirstcam)},
                                   &eng::Component::StaticClass());
  return info;
}

void StuntsColiderr::OnTriggerEnter(eng::Collider&) { StartCoroutine("displayfirstcam"); }

eng::Routine StuntsColiderr::displayfirstcam() {
  stuntcam->gameObject().SetActive(true);
  SmoothFollow& follow = onMainCamera<SmoothFollow>();
  // The target and offsets are set before SmoothFollow is enabled, so its first active frame
  // already uses the stunt view.
  follow.target = stuntcam.get();
  follow.distance = kDistance;
  follow.height = kHeight;
  eng::Time::setTimeScale(kStuntScale);
  onMainCamera<eng::VehicleCamera>().setEnabled(false);
  onMainCamera<SmoothFollow>().setEnabled(true);
  // The wait runs on scaled time: at 0.1, its 2 s last about 20 real seconds.
  co_await eng::Wait(kStuntView);
  eng::Time::setTimeScale(1.0f);
  onMainCamera<eng::VehicleCamera>().setEnabled(true);
  onMainCamera<SmoothFollow>().setEnabled(false);
  // This must stay last: switching the object off ends its routines, so time scale and cameras
  // have to be restored first.
  gameObject().SetActive(false);
}
