/*
 * Carries the start-up panel from waiting for configuration to showing ads. OnGUI does its main
 * work in a single pass, as soon as the second banner identifier is filled in. Control then
 * reaches showAdPanel, either directly or, when the new-version dialog is on, through one of the
 * dialog's two buttons. showAdPanel enables NativeAdScene, which has its own way out of the scene,
 * while Update here keeps a separate time limit.
 */
#include "ads/ShowLoadingPanel.h"

#include "ads/AdIDs.h"
#include "ads/MiniADdIcon_script.h"
#include "ads/NativeAdScene.h"
#include "ads/UtilsZibSdk.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "shell/SaveKeys.h"

const eng::ClassInfo& ShowLoadingPanel::StaticClass() {
  static const eng::ClassInfo info("ShowLoadingPanel",
                                   {eng::Op("OpenNewGameStoreLink", &ShowLoadingPanel::OpenNewGameStoreLink),
                                    eng::Op("CanceledNewGameStoreLink", &ShowLoadingPanel::CanceledNewGameStoreLink)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
bool isOn(const ZibAdSdk::OptionalText& value) { return value && *value == "1"; }
bool inStartupScene() { return eng::SceneManager::GetActiveScene().buildIndex == 0; }
}  // namespace

void ShowLoadingPanel::OnGUI() {
  using ZibAdSdk::AdIDs;
  if (!ZibAdSdk::UtilsZibSdk::isInternetConnected() && inStartupScene()) {
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex + 1);
  }
  // A filled second banner identifier is taken as the sign that the configuration has arrived. The
  // flag is static, so a new instance of the panel does not repeat the steps below.
  if (AdIDs::_bannerAdUnit2Id.get().empty() || !inStartupScene() || adsAlreadyShown) return;
  adsAlreadyShown = true;
  // Only the exact text "1" stores 1; an absent switch or other text stores 0, which also
  // overwrites a value left by an earlier run.
  eng::PlayerPrefs::SetInt(SaveKeys::EnableDelayForbuttonsOnDialogs, isOn(AdIDs::EnableDelayForbuttonsOnDialogs) ? 1 : 0);
  eng::PlayerPrefs::SetInt(SaveKeys::EnableDelayForLevelSelectionLoadingPanel,
                           isOn(AdIDs::EnableDelayForLevelSelectionLoadingPanel) ? 1 : 0);
  if (isOn(AdIDs::ShowNewVersionDialog)) {
    DownloadNewGameDialog->SetActive(true);
  } else {
    DownloadNewGameDialog->SetActive(false);
    showAdPanel();
  }
  Spinner->SetActive(false);
  // An absent key ends the step, as a missing value would.
  if (!AdIDs::FlurryID.get()) return;
  auto& analytics = eng::World::Get().analytics();
  analytics.StartSession(*AdIDs::FlurryID.get());
  analytics.LogEvent("Game started");
}

void ShowLoadingPanel::Update() {
  if (time > kCapSeconds && inStartupScene()) {
    StopAllCoroutines();
    eng::SceneManager::LoadScene(1);
    return;
  }
  time += eng::Time::unscaledDeltaTime();
}

void ShowLoadingPanel::showAdPanel() {
  Loading_Panel_NativeAd->SetActive(true);
  if (auto* ad = Loading_Panel_NativeAd->GetComponent<NativeAdScene>()) ad->setEnabled(true);
}

void ShowLoadingPanel::OpenNewGameStoreLink() {
  showAdPanel();
  eng::Application::OpenURL(MiniADdIcon2_script::miniicon_url.get());
  DownloadNewGameDialog->SetActive(false);
}

void ShowLoadingPanel::CanceledNewGameStoreLink() {
  // The ad panel opens whichever button is pressed, since OnGUI left it closed when it chose the
  // dialog.
  showAdPanel();
  DownloadNewGameDialog->SetActive(false);
  if (isOn(ZibAdSdk::AdIDs::ForceDownloadNewGameOnCancelButtonClick))
    eng::Application::OpenURL(MiniADdIcon2_script::miniicon_url.get());
}
