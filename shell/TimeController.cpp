/*
 * Counts the level's time down, shows it as clock text and ends the level's play when it runs out.
 * Start picks the allowed seconds from the active scene's build index and resets the three static
 * flags, which outlive any one component. Update then spends the time and calls timeUp once; Pasue
 * stops the countdown through both its flag and the time scale.
 */
#include "shell/TimeController.h"

#include <cmath>

#include "ads/MoPubAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "shell/CameraCut.h"
#include "shell/GameDialogs_qx08.h"

using eng::GameObject;

const eng::ClassInfo& TimeController::StaticClass() {
  using T = TimeController;
  static const eng::ClassInfo info("TimeController",
                                   {
                                       eng::Op("Pasue", &T::Pasue),
                                       eng::Op("Dia_Paused", &T::Dia_Paused),
                                       eng::Op("Btn_Main", &T::Btn_Main),
                                       eng::Op("Btn_Restart", &T::Btn_Restart),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
// Both a null object and an object without the hub are errors here, so callers can use the result
// directly.
GameDialogs_qx08& hubOf(GameObject* o) {
  GameObject& obj = eng::Require(o, "no main camera object");
  return eng::Require(obj.GetComponent<GameDialogs_qx08>(), "no dialog hub on the main camera");
}
}  // namespace

// The table covers indexes 0 to 14; both -1 and 15 give the last entry, 1200.
int TimeController::AllowedSeconds(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(timeToCompleteLevels.size())) {
    eng::Log::Write("TimeController: no time for build index " + std::to_string(buildIndex) +
                    ", using the last entry");
    return timeToCompleteLevels.back();
  }
  return timeToCompleteLevels[static_cast<size_t>(buildIndex)];
}

std::string TimeController::ClockText(float t) {
  const int seconds = static_cast<int>(t) % 60;  // truncated, keeps the sign of t
  const int minutes = static_cast<int>(std::fabs(t / 60.0f));
  std::string text = "0" + std::to_string(minutes) + ":";
  text += seconds <= 9 ? "0" + std::to_string(seconds) : std::to_string(seconds);
  return text;
}

void TimeController::Awake() { MoPubAds::hideBanner(); }

void TimeController::Start() {
  isAttackMode = false;
  allowed_ = AllowedSeconds(eng::SceneManager::GetActiveScene().buildIndex);
  timeToCompleteLevel = static_cast<float>(allowed_);
  isTimeOver = false;
  isGamePaused = false;
}

void TimeController::Update() {
  // The text depends only on the whole seconds; rebuild it when they change.
  const int wholeSeconds = static_cast<int>(timeToCompleteLevel);
  // The empty test forces the first build even when the whole seconds equal the initial 0 of
  // `textSeconds_`.
  if (wholeSeconds != textSeconds_ || clockText_.empty()) {
    textSeconds_ = wholeSeconds;
    clockText_ = ClockText(timeToCompleteLevel);
  }
  // The text is made before the subtraction below, so the label shows the time as it stood at the
  // start of the frame.
  const std::string& text = clockText_;
  // Once below zero the time is no longer reduced: 0.01 less a frame of 0.02 stays at -0.01.
  if (timeToCompleteLevel >= 0 && !isGamePaused) timeToCompleteLevel -= eng::Time::deltaTime();
  // Turns on when ten seconds have been used, at 290 for a level of 300, and stays on until Start
  // clears it.
  if (timeToCompleteLevel <= static_cast<float>(allowed_ - 10)) isAttackMode = true;
  // The time stays negative on later frames, so `isTimeOver` is what limits this to one call.
  if (timeToCompleteLevel < 0 && !isTimeOver) timeUp();
  timeTM->text = text;
}

void TimeController::timeUp() {
  RobotCam->SetActive(false);
  // The tag lookup below passes over objects that are switched off, so the camera is activated
  // first.
  MainCam->SetActive(true);
  shell::CutCameraTo(*MainCam, EndCam->transform());
  hubOf(GameObject::FindWithTag("MainCamera")).Dia_TimesUp();
  Robotpanel->SetActive(false);
  isTimeOver = true;
}

void TimeController::Pasue() {
  MoPubAds::showBanner();
  hubOf(&gameObject()).Dia_Paused(true);
  isGamePaused = true;
  buttonPaused->SetActive(false);
  GameControls->SetActive(false);
  hubOf(GameObject::Find("Main Camera")).ClearUI();
  // This reference may be left unset, so it is tested before use.
  if (zoomSprite) zoomSprite->SetActive(false);
  eng::Time::setTimeScale(0.0f);
}

// Shows advertising and the panel only; the countdown and the time scale are left as they are.
void TimeController::Dia_Paused() {
  MoPubAds::showBanner();
  MoPubAds::showAd(MoPubAds::_interstitialOnGpEndId());
  paused->SetActive(true);
}

void TimeController::Btn_Main() {
  MoPubAds::showBanner();
  eng::SceneManager::LoadScene(0);
}

void TimeController::Btn_Restart() {
  MoPubAds::showBanner();
  // The time scale carries over into the next scene, so without this a level restarted from the
  // pause would begin frozen.
  eng::Time::setTimeScale(1.0f);
  eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex);
}
