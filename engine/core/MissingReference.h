#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// Thrown when game code dereferences a null or destroyed handle, or reads
// past the end of an engine list. The dispatcher catches it at every callback
// boundary, logs one line and carries on with the next callback.
class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace eng

namespace eng {

// The object a raw pointer names, or a MissingReference when it is null
// (a component that GetComponent did not find, for instance).
template <class T>
T& Require(T* p, const char* what = "a missing component was used") {
  if (!p) throw MissingReference(what);
  return *p;
}

}  // namespace eng
