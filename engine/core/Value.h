#pragma once
// One optional argument of a named call, message or button binding.
#include <string>
#include <variant>

namespace eng {

using Value = std::variant<std::monostate, bool, int, float, std::string>;

// Loose conversions used when a script or binding passes text or numbers.
bool ValueToBool(const Value& v);
int ValueToInt(const Value& v);
float ValueToFloat(const Value& v);
std::string ValueToString(const Value& v);

}  // namespace eng
