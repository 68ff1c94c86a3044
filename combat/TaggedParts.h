#pragma once
// Strict reach into tagged scene objects for the components whose handlers
// stop at the first missing object: each throws MissingReference (which the
// dispatcher, or a step's own guard, catches) when the object or its
// component is not there.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/core/RequireTagged.h"

// The first active object tagged `tag`.
inline eng::GameObject& TaggedObject(std::string_view tag) { return eng::RequireTagged(tag); }

// The first T on the object tagged `tag`.
template <class T>
T& TaggedPart(std::string_view tag) {
  return eng::Require(TaggedObject(tag).GetComponent<T>(), "a tagged object lacks a component");
}

// Enables or disables the first T on the object tagged `tag`.
template <class T>
void SwitchTagged(std::string_view tag, bool on) {
  TaggedPart<T>(tag).setEnabled(on);
}
