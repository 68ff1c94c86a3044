/*
 * Walks the level through its intro. Start puts the main camera on the first point, PlayGamee
 * swaps the advertising banners and launches a short coroutine, and that coroutine moves the
 * camera on, shows the play button and starts the countdown. playbtn then ends the intro by
 * switching the tagged animators and the panels.
 */
#include "shell/Start_Run.h"

#include "ads/MoPubAds.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/core/Transform.h"
#include "engine/path/PositionTween.h"
#include "modes/startmission_qx08.h"
#include "shell/CameraCut.h"
#include "player/ThirdPersonOrbitCam.h"

using eng::GameObject;

const eng::ClassInfo& Start_Run::StaticClass() {
  static const eng::ClassInfo info("Start_Run",
                                   {
                                       eng::Op("PlayGamee", &Start_Run::PlayGamee),
                                       eng::Op("playbtn", &Start_Run::playbtn),
                                       eng::Op("toSecondPoint", &Start_Run::toSecondPoint),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
// The animator of the tagged object; an object gone by now (switched off) is
// skipped, so the rest of the hand-over still happens.
void setTaggedAnimator(const char* tag, bool on) {
  GameObject* o = GameObject::FindWithTag(tag);
  if (!o) return;
  // An object that is found but carries no animator is an error, unlike one that is not found.
  eng::Require(o->GetComponent<eng::Animator>(), "no animator on the tagged object").setEnabled(on);
}
}  // namespace

void Start_Run::Start() {
  RobotCam->SetActive(false);
  MainCam->SetActive(true);
  shell::CutCameraTo(*MainCam, introcamera->transform());
  missionDia->SetActive(true);
}

void Start_Run::PlayGamee() {
  MoPubAds::hideBigBanner();
  MoPubAds::hideBanner2();
  MoPubAds::showBanner();
  StartCoroutine(toSecondPoint());
}

eng::Routine Start_Run::toSecondPoint() {
  // The short wait lets PlayGamee return before the camera moves.
  co_await eng::Wait(0.01);
  // The tween on the first point is stopped before the camera leaves for the second.
  eng::Require(introcamera->GetComponent<eng::PositionTween>(), "the intro camera has no tween").setEnabled(false);
  shell::CutCameraTo(*MainCam, introcamera2->transform());
  playbutton->SetActive(true);
  eng::Require(MainCam->GetComponent<startmission_qx08>(), "no countdown on the main camera").StartMission();
}

void Start_Run::playbtn() {
  // If toSecondPoint is still waiting, this keeps it from showing the play button again or
  // starting the countdown after the hand-over.
  StopAllCoroutines();
  playbutton->SetActive(false);
  setTaggedAnimator("walkonly", false);
  setTaggedAnimator("Player", true);
  setTaggedAnimator("char_shadow_child", true);
  // Only the z part of the offset is changed; x and y keep their values.
  if (GameObject* cam = GameObject::FindWithTag("MainCamera"))
    eng::Require(cam->GetComponent<ThirdPersonOrbitCam>(), "no orbit camera").camOffset.z = -2.9f;
  diamission->SetActive(true);
}
