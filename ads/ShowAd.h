#pragma once
// Ad-notice button of a level: hides the notice, brings the level UI back
// and shows the selection interstitial with the banner.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ShowAd : public eng::Component {
  ENG_COMPONENT(ShowAd)
 public:
  eng::Ref<eng::GameObject> AdStatement;
  void ShowAD();
};
