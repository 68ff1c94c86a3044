#include "modes/NumberText.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace modes {

void SetFloatText(std::string& out, float value) {
  char buf[32];
  int n = std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  if (n < 0) n = 0;
  // Two-digit exponents as printf writes them; only the case differs.
  out.assign(buf, static_cast<size_t>(n));
}

std::string FloatText(float value) {
  std::string s;
  SetFloatText(s, value);
  return s;
}

void SetIntText(std::string& out, int value) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.assign(buf, r.ptr);
}

}  // namespace modes
