/*
 * Reads a Value as the type the caller wants by testing which alternative it holds, with false,
 * zero, empty text or null where no conversion exists.
 */
#include "engine/core/Value.h"

#include <cstdlib>

namespace eng {

bool ValueToBool(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i != 0;
  if (auto* f = std::get_if<float>(&v)) return *f != 0.0f;
  // Only these exact spellings count, so "TRUE" and "2" are false.
  if (auto* s = std::get_if<std::string>(&v)) return *s == "true" || *s == "True" || *s == "1";
  if (auto* o = std::get_if<Ref<Object>>(&v)) return o->alive();
  return false;
}

int ValueToInt(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto* i = std::get_if<int>(&v)) return *i;
  // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
  // Takes the leading number, so "12abc" gives 12 and "abc" gives 0.
  if (auto* s = std::get_if<std::string>(&v)) return std::atoi(s->c_str());
  return 0;
}

float ValueToFloat(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* s = std::get_if<std::string>(&v)) return std::strtof(s->c_str(), nullptr);
  return 0.0f;
}

std::string ValueToString(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  // Writes six decimals: 0.5 becomes "0.500000".
  if (auto* f = std::get_if<float>(&v)) return std::to_string(*f);
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

Object* ValueToObject(const Value& v) {
  if (auto* o = std::get_if<Ref<Object>>(&v)) return o->get();
  return nullptr;
}

}  // namespace eng
