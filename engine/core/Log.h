#pragma once
// Platform log. Every line is handed to an optional sink (the runner prints
// or traces them) and captured in order for tests to read back. The capture
// holds the last kCapacity lines in fixed memory (kTextBytes of text in all,
// see engine/core/TextRing.h): older ones are dropped, and counted, so a long
// run holds constant memory and logging allocates nothing.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/TextRing.h"

namespace eng {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;
  static constexpr size_t kCapacity = 4096;
  static constexpr size_t kTextBytes = 1 << 18;

  static void Write(std::string_view line) { Write({line}); }
  // The line is the pieces joined.
  static void Write(std::initializer_list<std::string_view> line);
  // The label followed by the value in decimal.
  static void Write(std::string_view label, int value);
  struct NoStamp {};
  using Capture = TextRing<NoStamp>;
  static std::string_view LineAt(const Capture& c, size_t i) { return c.text(i); }
  using LineView = Capture::View<std::string_view, &LineAt>;
  // The captured lines since the last Clear, oldest first.
  static LineView Lines();
  // Lines dropped from the capture (or too long to keep) since the last Clear.
  static size_t Dropped();
  static bool Contains(std::string_view fragment);
  static void Clear();
  // Replaces the sink; an empty function removes it.
  static void SetSink(Sink sink);
};

}  // namespace eng
