#pragma once
// One optional argument of a named call, message or button binding: nothing,
// a plain value, or a handle to an engine object (an object or a component),
// which reads as null once its target is destroyed.
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

// Loose conversions used when a script or binding passes text or numbers.
bool ValueToBool(const Value& v);
int ValueToInt(const Value& v);
float ValueToFloat(const Value& v);
std::string ValueToString(const Value& v);
// The object a value refers to; null for a plain value or a destroyed target.
Object* ValueToObject(const Value& v);

}  // namespace eng
