/*
 * Wraps strtof and strtol, accepting a text when the parse stops at its end.
 */
#include "app/Numbers.h"

#include <cmath>
#include <cstdlib>

namespace app {

bool parseFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end && *end == '\0' && !s.empty() && std::isfinite(out);
}

bool parseInt(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // An overflow saturates strtol and so fails the range test; out stays untouched.
  if (!end || *end != '\0' || s.empty() || v < -1000000000L || v > 1000000000L) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace app
