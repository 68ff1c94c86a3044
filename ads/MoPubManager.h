#pragma once
// The ad SDK's manager component on its own start-up scene object: the
// ad-unit identifier the SDK is initialised with.
#include <string>

#include "engine/core/Component.h"

class MoPubManager : public eng::Component {
  ENG_COMPONENT(MoPubManager)
 public:
  std::string adUnitId;
};
