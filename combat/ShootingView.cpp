/*
 * Looks up the main view's parts and switches them together, turning an absent part into an
 * exception with its own message. Nothing is cached, so each call sees the current scene.
 */
#include "combat/ShootingView.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/render/Camera.h"
#include "shell/GameDialogs_qx08.h"

eng::GameObject& MainCameraObject() {
  return eng::Require(eng::GameObject::Find("Main Camera"), "no object named Main Camera");
}

GameDialogs_qx08& HubOn(const eng::GameObject& camera) {
  return eng::Require(camera.GetComponent<GameDialogs_qx08>(), "no dialog hub on the main camera");
}

eng::Camera& CameraOn(const eng::GameObject& o) {
  return eng::Require(o.GetComponent<eng::Camera>(), "an object has no camera");
}

eng::Camera& ChildCamera(const eng::GameObject& owner, const char* child) {
  return CameraOn(eng::Require(owner.transform().Find(child), "a child camera object is missing").gameObject());
}

void SwitchMainView(const eng::GameObject& camera, bool on) {
  // The camera switches before the hub is looked up, so a missing hub throws with the camera
  // already changed.
  CameraOn(camera).setEnabled(on);
  if (on)
    HubOn(camera).ShowUI();
  else
    HubOn(camera).ClearUI();
}
