#pragma once
// The runner's trace file: one JSON object a line (frame, time, kind, text),
// written as each event happens and flushed at the end of every frame, so
// the file is complete up to the last frame run whatever the in-memory trace
// keeps. Text that is not valid UTF-8 is written with U+FFFD in place of the
// bad bytes; the file is always valid UTF-8.
#include <fstream>
#include <string>

#include "engine/core/Trace.h"

namespace app {

class TraceWriter {
 public:
  // False when the file cannot be created.
  bool Open(const std::string& path);
  bool isOpen() const { return out_.is_open(); }
  void Write(const eng::TraceEvent& e);
  void Flush();
  // False once a write has failed (a full disk, for example).
  bool good() const { return out_.good(); }

 private:
  std::ofstream out_;
};

}  // namespace app
