/*
 * Writes trace events to a file as JSON lines; without an open file, Write and Flush do nothing.
 */
#include "app/TraceWriter.h"

#include <nlohmann/json.hpp>

namespace app {

bool TraceWriter::Open(const std::string& path) {
  out_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  return out_.is_open();
}

void TraceWriter::Write(const eng::TraceEvent& e) {
  if (!out_.is_open()) return;
  // The ordered type keeps the keys in this order; plain json would sort them.
  const nlohmann::ordered_json line = {{"frame", e.frame}, {"time", e.time}, {"kind", e.kind}, {"text", e.text}};
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void TraceWriter::Flush() {
  if (out_.is_open()) out_.flush();
}

}  // namespace app
