#pragma once
// Steps the robot missions share at their end.
//
// - RobotEnding: on the controller of "char_shadow" the robot panel and the
//   robot off; `camera` on; `result` on its dialog hub; `camera` off again
//   unless keepCamera; the robot on again; the kill count cleared. A missing
//   part stops the rest (the dispatcher catches the throw).
// - EndCameraCut: robot camera off, main camera on, robot panel off, the
//   main camera's vehicle camera fixed on `rotateCam`, the CamRotater on.
#include "engine/core/GameObject.h"

class GameDialogs_qx08;

using HubResult = void (GameDialogs_qx08::*)();

void RobotEnding(eng::GameObject& camera, HubResult result, bool keepCamera);
void EndCameraCut(eng::GameObject& robotCam, eng::GameObject& mainCamera, eng::GameObject& robotPanel,
                  eng::GameObject& rotateCam, eng::GameObject& camrotator);
// The game-play-end interstitial.
void ShowEndInterstitial();
