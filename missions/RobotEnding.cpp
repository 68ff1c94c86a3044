/*
 * Holds closing steps for robot missions: one function shows a result dialog through a camera's
 * hub, one hands the view back from the robot camera to the main camera, and one requests the ad.
 * The objects come from the caller, except the robot and its panel, which are reached through the
 * controller found by name.
 */
#include "missions/RobotEnding.h"

#include "ads/MoPubAds.h"
#include "engine/core/MissingReference.h"
#include "missions/CamRotater.h"
#include "missions/Destroycounter.h"
#include "player/ThirdPersonPlayerControl.h"
#include "shell/CameraCut.h"
#include "shell/GameDialogs_qx08.h"

// The member pointer lets the caller choose the dialog, such as &GameDialogs_qx08::Dia_Failed,
// while the steps around it stay the same.
void RobotEnding(eng::GameObject& camera, HubResult result, bool keepCamera) {
  auto& control = eng::Require(eng::Require(eng::GameObject::Find("char_shadow"), "no char_shadow")
                                   .GetComponent<ThirdPersonPlayerControl>());
  control.RobotPanel->SetActive(false);
  control.Robot->SetActive(false);
  camera.SetActive(true);
  (eng::Require(camera.GetComponent<GameDialogs_qx08>()).*result)();
  if (!keepCamera) camera.SetActive(false);
  control.Robot->SetActive(true);
  Destroycounter::count = 0;
}

void EndCameraCut(eng::GameObject& robotCam, eng::GameObject& mainCamera, eng::GameObject& robotPanel,
                  eng::GameObject& rotateCam, eng::GameObject& camrotator) {
  robotCam.SetActive(false);
  mainCamera.SetActive(true);
  robotPanel.SetActive(false);
  shell::CutCameraTo(mainCamera, rotateCam.transform());
  eng::Require(camrotator.GetComponent<CamRotater>()).setEnabled(true);
}

void ShowEndInterstitial() { MoPubAds::showAd(MoPubAds::_interstitialOnGpEndId()); }
