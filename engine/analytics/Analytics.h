#pragma once
// Analytics substitute: sessions and events are recorded and traced.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Trace;

class Analytics {
 public:
  explicit Analytics(Trace& trace) : trace_(trace) {}
  void StartSession(std::string_view appKey);
  void LogEvent(std::string_view name);
  const std::vector<std::string>& events() const { return events_; }
  int sessions() const { return sessions_; }
  // The application key of the last session started (empty before one).
  const std::string& sessionKey() const { return sessionKey_; }

 private:
  Trace& trace_;
  std::vector<std::string> events_;
  int sessions_ = 0;
  std::string sessionKey_;
};

}  // namespace eng
