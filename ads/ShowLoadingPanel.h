#pragma once
// Start-up loading panel: leaves at once without a network; once the local
// configuration is in, mirrors the delay switches, shows the new-version
// dialog or the ad panel, hides the spinner and starts the analytics session;
// leaves after 41 s of unscaled time at the latest.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class ShowLoadingPanel : public eng::Component {
  ENG_COMPONENT(ShowLoadingPanel)
 public:
  static constexpr float kCapSeconds = 41;

  eng::Ref<eng::GameObject> DownloadNewGameDialog;
  eng::Ref<eng::GameObject> Loading_Panel_NativeAd;
  eng::Ref<eng::GameObject> Spinner;
  float time = 0;
  static inline eng::Static<bool> adsAlreadyShown{false};

  void OnGUI() override;
  void Update() override;
  void OpenNewGameStoreLink();
  void CanceledNewGameStoreLink();

 private:
  void showAdPanel();
};
