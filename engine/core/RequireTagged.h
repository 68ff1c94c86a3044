#pragma once
// Strict look-up by tag for handlers that stop at the first missing object.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"

namespace eng {

// The first active object tagged `tag`, or a MissingReference naming the tag
// (tag look-ups see active objects only).
inline GameObject& RequireTagged(std::string_view tag) {
  GameObject* o = GameObject::FindWithTag(tag);
  if (!o) throw MissingReference("no active object tagged " + std::string(tag));
  return *o;
}

}  // namespace eng
