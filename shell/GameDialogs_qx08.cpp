/*
 * Runs the level clock and turns each end or interruption of play into its panel. The four end
 * dialogs and the pause dialog request ads through ShowAdd, set the static
 * startmission_qx08::again and hide the play controls with ClearUI. Btn_Resume undoes a pause,
 * while the nitro and health offers leave the time scale alone and are closed through GameResume.
 * Because the flags and the time scale are program-wide, they outlive a scene, and Start has to
 * reset the ones a new level depends on.
 */
#include "shell/GameDialogs_qx08.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ads/MoPubAds.h"
#include "combat/DestroyController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "filler/FillerProgram.h"
#include "modes/AbsoluteTime.h"
#include "modes/startmission_qx08.h"
#include "player/VehicleManager.h"
#include "shell/MissionOneSelection_qx08.h"
#include "shell/SaveKeys.h"
#include "shell/TimeController.h"

using eng::GameObject;
using eng::Time;

// Maps operation names to methods. The table is a function-local static, built once on the first
// call.
const eng::ClassInfo& GameDialogs_qx08::StaticClass() {
  using G = GameDialogs_qx08;
  static const eng::ClassInfo info("GameDialogs_qx08",
                                   {
                                       eng::Op("ShowAdd", &G::ShowAdd),
                                       eng::Op("Dia_Success", &G::Dia_Success),
                                       eng::Op("Dia_Failed", &G::Dia_Failed),
                                       eng::Op("Dia_TimesUp", &G::Dia_TimesUp),
                                       eng::Op("Dia_GameOver", &G::Dia_GameOver),
                                       eng::Op("Dia_Paused", &G::Dia_Paused),
                                       eng::Op("Dia_GetNitros", &G::Dia_GetNitros),
                                       eng::Op("Dia_GetHealth", &G::Dia_GetHealth),
                                       eng::Op("GameResume", &G::GameResume),
                                       eng::Op("ClearUI", &G::ClearUI),
                                       eng::Op("ShowUI", &G::ShowUI),
                                       eng::Op("PlayGame", &G::PlayGame),
                                       eng::Op("Btn_Main", &G::Btn_Main),
                                       eng::Op("Btn_Next", &G::Btn_Next),
                                       eng::Op("Btn_Restart", &G::Btn_Restart),
                                       eng::Op("Btn_Resume", &G::Btn_Resume),
                                       eng::Op("cross", &G::cross),
                                       eng::Op("Nitrocross", &G::Nitrocross),
                                       eng::Op("RunHostPattern", &G::RunHostPattern),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

eng::AudioSource& GameDialogs_qx08::hubAudio() const {
  return eng::Require(GetComponent<eng::AudioSource>(), "the hub has no audio source");
}

void GameDialogs_qx08::click() const { hubAudio().PlayOneShot(buttonSound); }

// Unlike the hub's one-shot sounds, this puts the clip into the camera's audio source, replacing
// the clip that was set there.
void GameDialogs_qx08::playOnMainCamera(const eng::AudioClip& clip) const {
  GameObject& cam = eng::Require(GameObject::FindWithTag("MainCamera"), "no object tagged MainCamera");
  eng::AudioSource& audio = eng::Require(cam.GetComponent<eng::AudioSource>(), "the main camera has no audio source");
  audio.clip = clip;
  audio.Play();
}

// Also null when the tagged object carries no VehicleManager, so callers test the result and
// scenes without vehicles still get their dialogs.
VehicleManager* GameDialogs_qx08::vehicleManager() {
  GameObject* o = GameObject::FindWithTag("VManager");
  return o ? o->GetComponent<VehicleManager>() : nullptr;
}

namespace {
constexpr size_t kTimeLineBytes = 40;  // "Time recorded: <seconds> Sec"
}  // namespace

void GameDialogs_qx08::Awake() {
  MoPubAds::hideBanner();
  // The time line is written in place each second: room for it now.
  if (eng::Text* line = finalTime.get()) line->text.reserve(kTimeLineBytes);
}

void GameDialogs_qx08::Start() {
  DestroyController::canPlayerAttack = true;
  // A dialog in the previous scene may have left time frozen: Btn_Next, for one, loads a scene
  // without touching the scale.
  Time::setTimeScale(1.0f);
  isGameOver = false;
  diaCalled = false;
  NitroControler = true;
  zooming = false;
  // Ammunition is refilled from the scene's own limits, so nothing carries over from the level
  // before.
  noOfbullets = maxBullets;
  noOfmissiles = maxMissiles;
}

void GameDialogs_qx08::Update() {
  // The clock stands still while time is frozen. It adds scaled time, so slow motion also slows
  // the recorded seconds.
  if (Time::timeScale() != 0.0f) {
    mtime += Time::deltaTime();
    timeGame = static_cast<int>(mtime);
    // shownSeconds_ starts at -1, so second 0 also differs and the line is written on the first
    // running frame.
    if (timeGame != shownSeconds_) {  // the text only changes once a second
      shownSeconds_ = timeGame;
      char line[kTimeLineBytes];  // formatted in place: the text keeps its buffer
      // The fixed words take 19 characters and an int at most 11, so the 40-byte buffer cannot
      // truncate and n is the real length to assign.
      const int n = std::snprintf(line, sizeof line, "Time recorded: %d Sec", timeGame);
      finalTime->text.assign(line, static_cast<size_t>(n));
    }
  }
  // Checked outside the time-scale test, so the key is still read while the game is frozen.
  if (eng::Input::GetKeyDown(eng::kBackKey)) {
    click();
    // Set while a dialog is up: a further press only clicks and cannot lay the pause panel over a
    // result. Btn_Resume clears it.
    if (startmission_qx08::again) return;
    TimeController::isGamePaused = true;
    btn_Paused->SetActive(false);
    Dia_Paused(true);
    Time::setTimeScale(0.0f);
    startmission_qx08::again = true;
    GameControls->SetActive(false);
  }
}

// Hides the ordinary banner before showing the big one and the second one. The buttons that leave
// a dialog take the big banner down again and bring the ordinary one back.
void GameDialogs_qx08::ShowAdd() {
  btn_Paused->SetActive(false);
  MoPubAds::hideBanner();
  MoPubAds::showBigBanner();
  MoPubAds::showBanner2();
  MoPubAds::showAd(MoPubAds::_interstitialOnGpEndId());
  eng::Log::Write("GameDialogs: game-play-end interstitial requested");
}

// Works from the active scene's build index, so it has to run before another scene is loaded. A
// group without a key saves nothing.
void GameDialogs_qx08::recordProgress() const {
  const int group = MissionOneSelection_qx08::SelectedPlayer;
  std::string_view key = SaveKeys::LevelOpenKey(group);
  if (key.empty()) return;
  // Build index 7 stands for progress 5: with 3 saved, 5 is written; with 8 saved, 8 stays.
  const int saved = eng::PlayerPrefs::GetInt(key, 0);
  // Progress never goes down: replaying an earlier level keeps what was opened.
  const int reached = std::max(saved, eng::SceneManager::GetActiveScene().buildIndex - 2);
  eng::PlayerPrefs::SetInt(key, reached);
  // The last scene in the build reaches this limit exactly: with 15 scenes its index is 14, which
  // gives 12, and 15 - 3 is 12. Lower progress ends here without opening a group.
  if (eng::PlayerPrefs::GetInt(key, 0) < eng::SceneManager::sceneCountInBuildSettings() - 3) return;
  // The group is finished: the next group's button opens. The level list
  // clamps the key in between, so a replay must not open one more.
  const int wanted = std::min(group + 2, SaveKeys::MissionOpenRule.highValue);
  // When nothing has been saved yet, the value in memory serves as the default.
  const int open = eng::PlayerPrefs::GetInt(SaveKeys::MissionOpen, MissionOneSelection_qx08::MissionOpen);
  // For group 1 the wanted value is 3, or the rule's high value if that is lower. Having that much
  // open already means nothing is written, so replays change nothing.
  if (open >= wanted) return;
  // The static and the saved key are changed together so that both give the same number of open
  // groups.
  MissionOneSelection_qx08::MissionOpen = wanted;
  eng::PlayerPrefs::SetInt(SaveKeys::MissionOpen, wanted);
}

// The ad step runs on every call, the rest once per level. diaCalled is shared with Dia_Failed, so
// whichever of the two comes first decides the result and the other can no longer show its panel
// or save progress.
void GameDialogs_qx08::Dia_Success() {
  ShowAdd();
  if (diaCalled) return;
  startmission_qx08::again = true;
  diaCalled = true;
  isGameOver = true;
  ClearUI();
  TimeController::isGamePaused = true;
  hubAudio().PlayOneShot(lvlComplete);
  success->SetActive(true);
  recordProgress();
  playOnMainCamera(lvlComplete);
  GameControls->SetActive(false);
  timebg->SetActive(false);
  btn_Paused->SetActive(false);
  Time::setTimeScale(0.0f);
}

// Takes the same guard as Dia_Success but leaves progress untouched.
void GameDialogs_qx08::Dia_Failed() {
  ShowAdd();
  if (diaCalled) return;
  diaCalled = true;
  isGameOver = true;
  TimeController::isGamePaused = true;
  hubAudio().PlayOneShot(lvlfail);
  timebg->SetActive(false);
  GameControls->SetActive(false);
  failed->SetActive(true);
  playOnMainCamera(lvlfail);
  startmission_qx08::again = true;
  ClearUI();
  Time::setTimeScale(0.0f);
}

// Besides freezing time, this switches the vehicle off through the manager, when the scene has
// one.
void GameDialogs_qx08::Dia_TimesUp() {
  ShowAdd();
  startmission_qx08::again = true;
  hubAudio().PlayOneShot(lvlfail);
  TimeController::isGamePaused = true;
  Time::setTimeScale(0.0f);
  timesup->SetActive(true);
  GameControls->SetActive(false);
  if (VehicleManager* vm = vehicleManager()) vm->selectoffvehicle();
  playOnMainCamera(lvlfail);
  timebg->SetActive(false);
  btn_Paused->SetActive(false);
  ClearUI();
}

// Leaves the time scale as it is and plays no sound, unlike the other three end dialogs.
void GameDialogs_qx08::Dia_GameOver() {
  ShowAdd();
  startmission_qx08::again = true;
  TimeController::isGamePaused = true;
  gameover->SetActive(true);
  ClearUI();
}

// `show` only decides whether the panel is visible. Time is frozen, the vehicle switched off and
// the controls hidden for false as well, so a caller that closes the panel must restore all of
// these afterwards.
void GameDialogs_qx08::Dia_Paused(bool show) {
  ShowAdd();
  startmission_qx08::again = true;
  timebg->SetActive(false);
  Time::setTimeScale(0.0f);
  if (VehicleManager* vm = vehicleManager()) vm->selectoffvehicle();
  paused->SetActive(show);
  ClearUI();
}

// An offer during play: neither the time scale nor the pause flags change, which is why GameResume
// has none of them to restore.
void GameDialogs_qx08::Dia_GetNitros() {
  btn_Paused->SetActive(false);
  GetMoreNitros->SetActive(true);
  timebg->SetActive(false);
  ClearUI();
  GameControls->SetActive(false);
}

void GameDialogs_qx08::Dia_GetHealth() {
  btn_Paused->SetActive(false);
  DiagetHealth->SetActive(true);
  timebg->SetActive(false);
  ClearUI();
  GameControls->SetActive(false);
}

// Closes both offers whichever was open, since hiding an inactive panel does no harm. The pause
// button is turned on here because ShowUI does not do it.
void GameDialogs_qx08::GameResume() {
  GetMoreNitros->SetActive(false);
  btn_Paused->SetActive(true);
  DiagetHealth->SetActive(false);
  timebg->SetActive(true);
  ShowUI();
  GameControls->SetActive(true);
  zoomSprite->SetActive(true);
}

// Hides three things, of which ShowUI brings back only the time display and the controls; the
// pause button is left to the caller.
void GameDialogs_qx08::ClearUI() {
  btn_Paused->SetActive(false);
  timebg->SetActive(false);
  GameControls->SetActive(false);
}

void GameDialogs_qx08::ShowUI() {
  timebg->SetActive(true);
  GameControls->SetActive(true);
}

void GameDialogs_qx08::PlayGame() {
  MoPubAds::showAd(MoPubAds::_interstitialOnGpEndId());
  DirectionPanal->SetActive(false);
  DialogMission->SetActive(true);
}

void GameDialogs_qx08::Btn_Main() {
  MoPubAds::hideBigBanner();
  MoPubAds::showBanner();
  click();
  eng::SceneManager::LoadScene(1);
}

void GameDialogs_qx08::Btn_Next() {
  MoPubAds::hideBigBanner();
  MoPubAds::showBanner();
  click();
  eng::SceneManager::LoadScene("MainMenu");
}

void GameDialogs_qx08::Btn_Restart() {
  eng::Log::Write("GameDialogs: restart");
  click();
  // The time scale is global, so a restart from a frozen dialog has to set it back; the
  // slow-motion component is disabled before the reload.
  Time::setTimeScale(1.0f);
  eng::Require(abosolute->GetComponent<AbsoluteTime>(), "no slow-motion component on abosolute").setEnabled(false);
  eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex);
}

void GameDialogs_qx08::Btn_Resume() {
  MoPubAds::hideBigBanner();
  MoPubAds::hideBanner2();
  MoPubAds::showBanner();
  eng::Log::Write("GameDialogs: resume");
  click();
  // Hides the panel but also repeats the freeze and the other pause steps. It must therefore come
  // before the lines below, which undo them; placed last, it would leave the game frozen and
  // without controls.
  Dia_Paused(false);
  ShowUI();
  btn_Paused->SetActive(true);
  TimeController::isGamePaused = false;
  Time::setTimeScale(1.0f);
  if (VehicleManager* vm = vehicleManager()) vm->selectonvehicle();
  timebg->SetActive(true);
  startmission_qx08::again = false;
  GameControls->SetActive(true);
}

// Declining the health offer ends the level as a failure.
void GameDialogs_qx08::cross() {
  click();
  DiagetHealth->SetActive(false);
  Dia_Failed();
}

// Declining the nitro offer continues play. NitroControler stays false until the next Start sets
// it again.
void GameDialogs_qx08::Nitrocross() {
  click();
  GetMoreNitros->SetActive(false);
  NitroControler = false;
  GameResume();
}

void GameDialogs_qx08::RunHostPattern() { filler::RunHostPattern(*this, filler::Host::GameDialogs_qx08); }
