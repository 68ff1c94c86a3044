#pragma once
// Platform log. Every line is captured in order (tests read them back) and
// handed to an optional sink (the runner prints or traces them).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  static void Write(std::string_view line);
  // Every line since the last Clear, oldest first.
  static const std::vector<std::string>& Lines();
  static bool Contains(std::string_view fragment);
  static void Clear();
  // Replaces the sink; an empty function removes it.
  static void SetSink(Sink sink);
};

}  // namespace eng
