#pragma once
// Strict number reading for options and script lines: the whole text must be
// the number, and it must be finite.
#include <string>

namespace app {

bool parseFloat(const std::string& s, float& out);
// Whole numbers within +-1e9.
bool parseInt(const std::string& s, int& out);

}  // namespace app
