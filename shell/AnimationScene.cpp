/*
 * Watches the car's distance to a marker each frame and swaps the active camera there; separately,
 * Play leaves the cut-scene for a level. The two halves share no state, so Play does not depend on
 * the swap having happened.
 */
#include "shell/AnimationScene.h"

#include <string>

#include "engine/core/MissingReference.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "shell/LevelSelection_qx08.h"

const eng::ClassInfo& AnimationScene::StaticClass() {
  static const eng::ClassInfo info("AnimationScene", {eng::Op("Play", &AnimationScene::Play)},
                                   &eng::Component::StaticClass());
  return info;
}

void AnimationScene::Update() {
  const float d = eng::Vector3::Distance(CarReachPoint->transform().position(), Car->transform().position());
  // A distance of exactly 0.5 counts as reached. Nothing latches the swap, so it is repeated each
  // frame the car stays in range, with the same result.
  if (d > kReachDistance) return;
  eng::GameObject& cam = eng::Require(eng::GameObject::Find("MainCamera"), "no object named MainCamera");
  eng::Require(cam.GetComponent<eng::Camera>(), "no camera on MainCamera").setEnabled(false);
  eng::Transform& action = eng::Require(Car->transform().Find("ActionCamera"), "the car has no ActionCamera");
  action.gameObject().SetActive(true);
}

void AnimationScene::Play() {
  LoadingScreen->SetActive(true);
  // A static written by the level list's ChangeScene, so the choice outlives that scene; it starts
  // empty.
  const std::string& level = LevelSelection_qx08::levelLoaded;
  if (level.empty())
    eng::SceneManager::LoadScene(1);
  else
    eng::SceneManager::LoadScene(level);
}
