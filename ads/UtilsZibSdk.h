#pragma once
// Small helpers of the ad layer: the debug switch and its log, and the
// network test.
#include <string_view>

#include "engine/core/Statics.h"

namespace ZibAdSdk {

class UtilsZibSdk {
 public:
  UtilsZibSdk() = delete;
  static inline eng::Static<bool> isDebugOn{false};
  // Writes to the platform log only while isDebugOn.
  static void Log(std::string_view msg);
  // True when the device reaches the internet by carrier data or local network.
  static bool isInternetConnected();
};

}  // namespace ZibAdSdk
