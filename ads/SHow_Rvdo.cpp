/*
 * Show_video asks for the loaded video first and then requests another, both under the one
 * rewarded identifier kept by MoPubAds.
 */
#include "ads/SHow_Rvdo.h"

#include "ads/MoPubAds.h"

const eng::ClassInfo& SHow_Rvdo::StaticClass() {
  static const eng::ClassInfo info("SHow_Rvdo", {eng::Op("Show_video", &SHow_Rvdo::Show_video)},
                                   &eng::Component::StaticClass());
  return info;
}

void SHow_Rvdo::Show_video() {
  MoPubAds::showRewardedVideo(MoPubAds::_VideoOnRewardId());
  MoPubAds::loadRewardedVideo(MoPubAds::_VideoOnRewardId());
}
