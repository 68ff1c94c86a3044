/*
 * Drives the level list from saved progress and saved coins. Awake reads how far the chosen group
 * is open, and Update applies that to the buttons each frame. Levels load at once through
 * ChangeScene, while tournaments and the quick race go through startRace, which shows the loading
 * view and leaves the load to a coroutine. Tournament scenes are found by their offset from this
 * scene's build index, so the build order is part of the design.
 */
#include "shell/LevelSelection_qx08.h"

#include "ads/MoPubAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "filler/FillerProgram.h"
#include "modes/CoinsUpdate.h"
#include "shell/ManageTourment_qx08.h"
#include "shell/MissionOneSelection_qx08.h"
#include "shell/SaveKeys.h"
#include "shell/ShellUi.h"

using L = LevelSelection_qx08;
using eng::SceneManager;

const eng::ClassInfo& LevelSelection_qx08::StaticClass() {
  static const eng::ClassInfo info("LevelSelection_qx08",
                                   {
                                       eng::Op("ChangeScene", &L::ChangeScene),
                                       eng::Op("OnBtnBack", &L::OnBtnBack),
                                       eng::Op("UnlockTournment1", &L::UnlockTournment1),
                                       eng::Op("UnlockTournment2", &L::UnlockTournment2),
                                       eng::Op("UnlockTournment3", &L::UnlockTournment3),
                                       eng::Op("OpenUnlockedTournment1", &L::OpenUnlockedTournment1),
                                       eng::Op("OpenUnlockedTournment2", &L::OpenUnlockedTournment2),
                                       eng::Op("OpenUnlockedTournment3", &L::OpenUnlockedTournment3),
                                       eng::Op("OpenTournment1", &L::OpenTournment1),
                                       eng::Op("OpenTournment2", &L::OpenTournment2),
                                       eng::Op("OpenTournment3", &L::OpenTournment3),
                                       eng::Op("QuickRaceLoad", &L::QuickRaceLoad),
                                       eng::Op("RunHostPattern", &L::RunHostPattern),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
int currentIndex() { return SceneManager::GetActiveScene().buildIndex; }
}  // namespace

// The group comes from the mission chooser's static. Without a key levelOpen keeps its scene
// value, and a value outside the rule's range is corrected in the save as well.
void L::Awake() {
  const auto key = SaveKeys::LevelOpenKey(MissionOneSelection_qx08::SelectedPlayer);
  if (key.empty()) return;
  levelOpen = SaveKeys::ClampAndWriteBack(key, SaveKeys::LevelOpenRule);
}

void L::Start() {
  MoPubAds::showAd(MoPubAds::_interstitialOnSelectionId());
  shell::ShowCoins(*TotalCoinss);
  // On other platforms both plug-in handles stay empty.
  if (!eng::Application::isAndroid()) return;
  eng::OsBridge& os = eng::World::Get().platform().os;
  os.NativeCall(kExitDialogPlugin, "instance");
  // Each handle is the path of the call that produced it. The dialog is created on the instance
  // handle, so the instance has to be requested first.
  exitActivity = std::string(kExitDialogPlugin) + ".instance";
  os.NativeCall(exitActivity, "CreateExitDialog");
  exitDialog = exitActivity + ".CreateExitDialog";
}

void L::Update() {
  shell::BackReleasedLoads(*this, buttonSound, currentIndex() - 1);
  // levelOpen is an index, hence the + 1 to get a number of buttons: 0 opens just the first one.
  shell::OpenButtons(levelsContent, levelOpen + 1, shell::Unlock::EnableButton);
}

void L::loadingView() {
  loading->SetActive(true);
  bg->SetActive(false);
  scroll->SetActive(false);
  btns->SetActive(false);
}

void L::ChangeScene(const std::string& sceneName) {
  shell::Click(*this, buttonSound);
  loadingView();
  // Remembered in a static because the cut-scene's Play loads this level after the list is gone.
  levelLoaded = sceneName;
  SceneManager::LoadScene(sceneName);
}

void L::OnBtnBack() {
  shell::Click(*this, buttonSound);
  SceneManager::LoadScene(currentIndex() - 1);
}

// `t` must be 1 to 3, as t - 1 indexes the keys and prices. Nothing is charged or changed when the
// tournament is already bought or the coins fall short.
void L::unlockTournment(int t) {
  const auto key = SaveKeys::UnlockTournment[t - 1];
  // A tournament bought before costs nothing again.
  if (eng::PlayerPrefs::GetInt(key, 0) != 0) return;
  const int price = kTournamentPrice[t - 1];
  // Having exactly the price is enough. With 3000 coins, tournament 2 at 2500 goes through and
  // leaves 500.
  if (shell::SavedCoins() < price) return;
  shell::Click(*this, buttonSound);
  // The static holds 1 only while the purchase is written and is zeroed at the end; the saved key
  // is what lasts.
  ManageTourment_qx08::unlockStatic(t) = 1;
  eng::PlayerPrefs::SetInt(key, ManageTourment_qx08::unlockStatic(t));
  eng::GameObject& panel = eng::Require(eng::GameObject::FindWithTag("Manage_T"), "no object tagged Manage_T");
  eng::Require(panel.GetComponent<ManageTourment_qx08>(), "no tournament panel").SetTournamentOpen(t, true);
  CoinsUpdate::Totallcoins = shell::SavedCoins() - price;
  eng::PlayerPrefs::SetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins);
  // Read back from the save, so the label shows the stored balance and not the working value,
  // which is cleared next.
  TotalCoinss->text = std::to_string(eng::PlayerPrefs::GetInt(SaveKeys::TotalCoins, 0));
  CoinsUpdate::Totallcoins = 0;
  ManageTourment_qx08::unlockStatic(t) = 0;
}

void L::UnlockTournment1() { unlockTournment(1); }
void L::UnlockTournment2() { unlockTournment(2); }
void L::UnlockTournment3() { unlockTournment(3); }

// `t` is again 1 to 3. The array holds pointers to the panel fields, so the choice works on the
// fields themselves.
void L::openUnlocked(int t) {
  MoPubAds::showAd(MoPubAds::_interstitialOnSelectionId());
  shell::Click(*this, buttonSound);
  const std::array panels{&ContentsT1, &ContentsT2, &ContentsT3};
  (*panels[static_cast<size_t>(t - 1)])->SetActive(true);
  btns->SetActive(false);
}

void L::OpenUnlockedTournment1() { openUnlocked(1); }
void L::OpenUnlockedTournment2() { openUnlocked(2); }
void L::OpenUnlockedTournment3() { openUnlocked(3); }

// A non-empty sceneName takes precedence and buildIndex is then ignored. The loading view goes up
// before the coroutine starts, so it covers the whole wait.
void L::startRace(int buildIndex, const std::string& sceneName) {
  MoPubAds::hideBanner();
  MoPubAds::showBigBanner();
  MoPubAds::showBanner2();
  MoPubAds::showAd(MoPubAds::_interstitialOnSelectionId());
  shell::Click(*this, buttonSound);
  loadingView();
  StartCoroutine(loadAfterWait(buildIndex, sceneName));
  btns->SetActive(false);
  AllContents->SetActive(false);
}

// sceneName is taken by value because the coroutine outlives its caller: the string passed by
// QuickRaceLoad is a temporary that is gone long before the wait ends, and a reference would
// dangle.
eng::Routine L::loadAfterWait(int buildIndex, std::string sceneName) {
  co_await eng::Wait(10.0);
  if (sceneName.empty())
    SceneManager::LoadScene(buildIndex);
  else
    SceneManager::LoadScene(sceneName);
}

// With the list at build index 3, the three tournaments are scenes 5, 6 and 7.
void L::OpenTournment1() { startRace(currentIndex() + 2, {}); }
void L::OpenTournment2() { startRace(currentIndex() + 3, {}); }
void L::OpenTournment3() { startRace(currentIndex() + 4, {}); }
// The -1 is only a filler, since the name decides.
void L::QuickRaceLoad() { startRace(-1, "Quick Race"); }

void LevelSelection_qx08::RunHostPattern() { filler::RunHostPattern(*this, filler::Host::LevelSelection_qx08); }
