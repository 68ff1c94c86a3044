#pragma once
// Start-up ad panel: follows the mini-icon and big-banner switches, sets up
// the ad SDK once per run, requests the banners, preloads the interstitials
// and the rewarded video when the SDK reports it is initialised, then leaves
// after the configured wait; 31 s of unscaled time while enabled at most.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

namespace eng { class Routine; }

class NativeAdScene : public eng::Component {
  ENG_COMPONENT(NativeAdScene)
 public:
  static constexpr float kCapSeconds = 31;
  static constexpr double kDefaultWaitSeconds = 6;

  eng::Ref<eng::GameObject> MiniAdIcon1;
  eng::Ref<eng::GameObject> MopubManagerGameObj;
  float time = 0;
  bool adsAlreadyShown = false;
  static inline eng::Static<bool> isPluginsLoaded{true};

  void OnGUI() override;
  void Update() override;
  void OnSdkInitializedEvent(const std::string& adUnitId);
  void NextScene();

  // LoadingWaitTimeOnGameStart as seconds: 6 when absent or not a number.
  static double loadingWaitSeconds();

 private:
  void setUpSdk();
  eng::Routine leaveAfterWait();
};
