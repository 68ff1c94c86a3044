/*
 * Gates the ad layer's log lines behind a shared switch and reduces the platform's reachability to
 * yes or no.
 */
#include "ads/UtilsZibSdk.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace ZibAdSdk {

void UtilsZibSdk::Log(std::string_view msg) {
  if (isDebugOn) eng::Log::Write(msg);
}

bool UtilsZibSdk::isInternetConnected() {
  return eng::Application::internetReachability() != eng::NetworkReachability::NotReachable;
}

}  // namespace ZibAdSdk
