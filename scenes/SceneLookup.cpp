/*
 * Searches a subtree by exact name, parent before children, and stops at the first match, so among
 * duplicates the earliest wins.
 */
#include "scenes/SceneLookup.h"

#include "engine/core/GameObject.h"

namespace scenes {

eng::GameObject* FindUnder(eng::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (eng::Transform* child : root->transform().children())
    if (eng::GameObject* found = FindUnder(&child->gameObject(), name)) return found;
  return nullptr;
}

}  // namespace scenes
