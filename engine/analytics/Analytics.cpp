#include "engine/analytics/Analytics.h"

#include "engine/core/Trace.h"

namespace eng {

void Analytics::StartSession(std::string_view appKey) {
  ++sessions_;
  sessionKey_ = appKey;
  // The key identifies the app to the service; only its length is traced.
  trace_.Add("analytics", "session (key of " + std::to_string(appKey.size()) + " characters)");
}

void Analytics::LogEvent(std::string_view name) {
  events_.emplace_back(name);
  trace_.Add("analytics", "event " + std::string(name));
}

}  // namespace eng
