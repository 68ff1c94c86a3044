/*
 * Runs the main menu's buttons and its exit dialog. Buttons act on the scene objects by switching
 * them on and off, so the menu's state lives in which objects are active rather than in a
 * variable. Play hides the menu, shows the loading object and hands over to a coroutine that loads
 * the next scene; Exit and the Back key share one dialog routine, which ButtonNo undoes and
 * ButtonYes ends by quitting. The store identifier is a static that is reread from the preferences
 * before it goes into a link.
 */
#include "shell/MainMenu_qx08.h"

#include <exception>

#include "ads/MoPubAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "filler/FillerProgram.h"
#include "shell/SaveKeys.h"
#include "shell/ShellUi.h"
#include "shell/StoreLinks.h"

using MM = MainMenu_qx08;

// The table is a function-local static, built once on the first call. It pairs each name with a
// member function, and private playAfterWait can be listed because this is itself a member.
const eng::ClassInfo& MainMenu_qx08::StaticClass() {
  static const eng::ClassInfo info("MainMenu_qx08",
                                   {
                                       eng::Op("Play", &MM::Play),
                                       eng::Op("shareText", &MM::shareText),
                                       eng::Op("FeedBack", &MM::FeedBack),
                                       eng::Op("MoreApps", &MM::MoreApps),
                                       eng::Op("PrivacyPolicy", &MM::PrivacyPolicy),
                                       eng::Op("Exit", &MM::Exit),
                                       eng::Op("ButtonYes", &MM::ButtonYes),
                                       eng::Op("ButtonNo", &MM::ButtonNo),
                                       eng::Op("playAfterWait", &MM::playAfterWait),
                                       eng::Op("RunHostPattern", &MM::RunHostPattern),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
void refreshIdentifier() { MM::BundleIdentifier = eng::PlayerPrefs::GetString(SaveKeys::BundleIdentifier, ""); }
}  // namespace

void MM::click() { shell::Click(*this, buttonSound); }

void MM::Start() {
  // The steps run in order, so a std::exception from one skips those after it; it is logged here
  // and the menu stays usable.
  try {
    refreshIdentifier();
    MoPubAds::showBanner2();
    MoPubAds::showBanner();
    MoPubAds::showAd(MoPubAds::_interstitialOnSelectionId());
  } catch (const std::exception& e) {
    eng::Log::Write(std::string("MainMenu: start step failed: ") + e.what());
  }
}

void MM::Update() {
  if (eng::Input::GetKeyDown(eng::kBackKey)) openExitDialog(false);
}

void MM::Play() {
  MoPubAds::showBanner();
  MoPubAds::showAd(MoPubAds::_interstitialOnSelectionId());
  // The buttons go away before the coroutine starts, so Play cannot be pressed a second time
  // during the wait and start a second load.
  for (auto* o : {&privacypolicy, &shrebtn, &videobtn, &exitbt, &play, &feedback, &moreapps}) (*o)->SetActive(false);
  Loading->SetActive(true);
  StartCoroutine(playAfterWait());
}

eng::Routine MM::playAfterWait() {
  // Play has already returned by the time this resumes; the loading object stays up for this
  // second, and the click is heard only afterwards.
  co_await eng::Wait(1.0);
  click();
  click();
  Circleimage->setFillAmount(0.0f);
  // The target is relative to the active scene: from build index 1 this loads index 2, so
  // reordering the build list changes where Play leads.
  eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex + 1);
}

void MM::shareText() {
  refreshIdentifier();
  const std::string text = "\nMy Friend Play this Game\n\n" +
                           shell::storeLinks.get().AppPage(BundleIdentifier) + " \n\n";
  eng::World::Get().platform().os.Share("Enjoy this new game", text, "Share Via");
}

void MM::FeedBack() {
  refreshIdentifier();
  click();
  eng::Application::OpenURL("market://details?id=" + std::string(BundleIdentifier));
}

void MM::MoreApps() {
  click();
  eng::Application::OpenURL(shell::storeLinks.get().DeveloperPage());
}

void MM::PrivacyPolicy() {
  click();
  eng::Application::OpenURL(shell::storeLinks.get().privacyPolicyUrl);
}

void MM::openExitDialog(bool allButtons) {
  click();
  MoPubAds::showAd(MoPubAds::_interstitialOnExit());
  dialogexit->SetActive(true);
  for (auto* o : {&play, &moreapps, &feedback, &exitbt, &miniadicon}) (*o)->SetActive(false);
  // With false, privacypolicy, shrebtn and videobtn stay active behind the dialog.
  if (!allButtons) return;
  for (auto* o : {&privacypolicy, &shrebtn, &videobtn}) (*o)->SetActive(false);
}

void MM::Exit() { openExitDialog(true); }

void MM::ButtonYes() {
  click();
  eng::Application::Quit();
}

void MM::ButtonNo() {
  click();
  dialogexit->SetActive(false);
  // Restores the full set of eight whichever way the dialog was opened; for the three that the
  // Back key leaves active this changes nothing.
  for (auto* o : {&play, &moreapps, &feedback, &exitbt, &miniadicon, &privacypolicy, &shrebtn, &videobtn})
    (*o)->SetActive(true);
}

void MainMenu_qx08::RunHostPattern() { filler::RunHostPattern(*this, filler::Host::MainMenu_qx08); }
