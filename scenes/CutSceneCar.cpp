/*
 * Checks the car's position tween on each update and starts the cut-scene on MainCamera once it
 * has finished. Setting `done_` makes later updates return at once, so Play isn't repeated.
 */
#include "scenes/CutSceneCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/path/PositionTween.h"
#include "shell/AnimationScene.h"

namespace scenes {

ENG_NO_OPERATIONS(CutSceneCar, eng::Component)

void CutSceneCar::Update() {
  if (done_ || !eng::Require(GetComponent<eng::PositionTween>(), "the car has no tween").finished()) return;
  done_ = true;
  eng::GameObject& cam = eng::Require(eng::GameObject::Find("MainCamera"), "no object named MainCamera");
  eng::Require(cam.GetComponent<AnimationScene>(), "no cut-scene on MainCamera").Play();
}

}  // namespace scenes
