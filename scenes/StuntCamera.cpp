/*
 * Sets up a stunt trigger and hands it the transform of a hidden camera target; the main camera
 * must already exist, because it is required before anything is created.
 */
#include "scenes/StuntCamera.h"

#include "engine/core/MissingReference.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "modes/StuntsColiderr.h"
#include "player/SmoothFollow.h"

namespace scenes {

void BuildStuntCamera(eng::World& w, const eng::Vector3& at) {
  eng::GameObject& cam = eng::Require(w.FindWithTag("MainCamera"), "a stunt needs the main camera");
  auto* follow = cam.GetComponent<SmoothFollow>();
  // An existing SmoothFollow is reused, so the camera never gets a second one from here, and it is
  // switched off as well.
  if (!follow) follow = cam.AddComponent<SmoothFollow>();
  follow->setEnabled(false);

  eng::GameObject& trigger = w.CreateObject("StuntTrigger");
  trigger.transform().setPosition(at);
  auto* box = trigger.AddComponent<eng::BoxCollider>();
  // Raising the centre by half the height puts the box's bottom at the height of `at`.
  box->setCenter({0.0f, 2.0f, 0.0f});
  box->setSize({8.0f, 4.0f, 2.0f});
  box->setIsTrigger(true);
  eng::GameObject& target = w.CreateObject("StuntCam");
  target.transform().setPosition(at + eng::Vector3(0.0f, 2.0f, 10.0f));
  target.SetActive(false);
  trigger.AddComponent<StuntsColiderr>()->stuntcam = &target.transform();
}

}  // namespace scenes
