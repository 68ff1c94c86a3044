#pragma once
// The main menu (build index 1, "MainMenu"): banners and the selection
// interstitial, Play into the next build index after one second, share, rate,
// more apps, privacy policy, and the exit dialog with its interstitial.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/ui/Image.h"

class MainMenu_qx08 : public eng::Component {
  ENG_COMPONENT(MainMenu_qx08)
 public:
  // The app's store identifier, refreshed from the saved "BundleIdentifier".
  static inline eng::Static<std::string> BundleIdentifier{std::string()};

  eng::Ref<eng::GameObject> play, feedback, moreapps, shrebtn, videobtn, privacypolicy, exitbt, miniadicon;
  eng::Ref<eng::GameObject> dialogexit, Loading;
  eng::Ref<eng::Image> Circleimage;
  eng::AudioClip buttonSound;

  void Start() override;
  void Update() override;

  void Play();
  void shareText();
  void FeedBack();
  void MoreApps();
  void PrivacyPolicy();
  void Exit();
  void ButtonYes();
  void ButtonNo();

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();

 private:
  eng::Routine playAfterWait();
  void click();
  // The exit dialog over the menu; the Back key hides only the first five
  // buttons, the Exit button all eight.
  void openExitDialog(bool allButtons);
};
