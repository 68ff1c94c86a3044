#pragma once
// Platform log. Every line is handed to an optional sink (the runner prints
// or traces them) and captured in order for tests to read back. The capture
// holds the last kCapacity lines: older ones are dropped, and counted, so a
// long run holds constant memory.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ring.h"

namespace eng {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;
  static constexpr size_t kCapacity = 4096;

  static void Write(std::string_view line);
  // The captured lines since the last Clear, oldest first.
  static const Ring<std::string>& Lines();
  // Lines dropped from the capture since the last Clear.
  static size_t Dropped();
  static bool Contains(std::string_view fragment);
  static void Clear();
  // Replaces the sink; an empty function removes it.
  static void SetSink(Sink sink);
};

}  // namespace eng
