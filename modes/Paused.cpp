/*
 * Freezes and resumes the run, and leaves it through the menu or a restart. Dia_Paused records in
 * stopped_ which parts were running before it switches them off, and Btn_Resume uses that record
 * once and clears it. isPaused_ guards the record between the two.
 */
#include "modes/Paused.h"

#include "ads/MoPubAds.h"
#include "engine/core/RequireTagged.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "modes/CoinsUpdate.h"
#include "modes/PlayerLeftRight.h"
#include "modes/PlayerMover.h"
#include "modes/SwipeScript.h"
#include "shell/GameDialogs_qx08.h"

using eng::GameObject;
using eng::Require;

namespace {
constexpr int kMainMenu = 1;

template <class T>
T& on(const GameObject& o) {
  return Require(o.GetComponent<T>(), "a run component is missing");
}
}  // namespace

const eng::ClassInfo& Paused::StaticClass() {
  using P = Paused;
  static const eng::ClassInfo info("Paused",
                                   {eng::Op("Dia_Paused", &P::Dia_Paused), eng::Op("Btn_Resume", &P::Btn_Resume),
                                    eng::Op("Btn_Main", &P::Btn_Main), eng::Op("Btn_Restart", &P::Btn_Restart)},
                                   &eng::Component::StaticClass());
  return info;
}

void Paused::Dia_Paused() {
  if (GameDialogs_qx08::isGameOver) return;
  MoPubAds::hideBanner();
  MoPubAds::showBigBanner();
  MoPubAds::showBanner2();
  eng::Log::Write("Game paused");
  MoPubAds::showAd(MoPubAds::_interstitialOnGpEndId());
  // A second pass would find the five parts already off and overwrite the record with nulls, so
  // the resume would switch nothing back on.
  if (isPaused_) return;
  paused->SetActive(true);
  PlayerPanel->SetActive(false);
  // All five are looked up before the loop switches off the first one.
  eng::Component* parts[5] = {&on<PlayerLeftRight>(*Charshadow), &on<PlayerMover>(*Charshadow),
                              &on<SwipeScript>(*Charshadow), &on<CoinsUpdate>(eng::RequireTagged("Score_update")),
                              &on<eng::AudioListener>(eng::RequireTagged("MainCamera"))};
  for (int i = 0; i < 5; ++i) {
    // The state is read before the part is disabled. During a milk stop the forward mover is
    // already off, so its slot is null and the resume leaves it alone.
    stopped_[i] = parts[i]->enabled() ? parts[i] : nullptr;
    parts[i]->setEnabled(false);
  }
  isPaused_ = true;
  eng::Time::setTimeScale(0.0f);
}

void Paused::Btn_Resume() {
  if (GameDialogs_qx08::isGameOver) return;
  MoPubAds::showBanner();
  MoPubAds::showAd(MoPubAds::_interstitialOnGpEndId());
  MoPubAds::hideBigBanner();
  MoPubAds::hideBanner2();
  paused->SetActive(false);
  PlayerPanel->SetActive(true);
  for (eng::Ref<eng::Component>& part : stopped_) {
    // Null slots are skipped, so without a preceding pause no part is switched on here.
    if (part) part->setEnabled(true);
    part = nullptr;
  }
  isPaused_ = false;
  eng::Time::setTimeScale(1.0f);
}

void Paused::Btn_Main() {
  MoPubAds::hideBigBanner();
  MoPubAds::showBanner();
  MoPubAds::showBanner2();
  eng::SceneManager::LoadScene(kMainMenu);
}

void Paused::Btn_Restart() {
  MoPubAds::hideBigBanner();
  MoPubAds::showBanner();
  // Lifts the freeze set by Dia_Paused before the scene is loaded again.
  eng::Time::setTimeScale(1.0f);
  eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex);
}
