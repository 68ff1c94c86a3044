#pragma once
// Small object builders the screen scenes share.
#include <string>

#include "engine/core/Value.h"

namespace eng {
class World;
class GameObject;
class Component;
}  // namespace eng

namespace scenes {

// A new object under `parent`, switched on or off.
eng::GameObject& AddChild(eng::World& w, const std::string& name, eng::GameObject& parent, bool shown = true);

// A locked list entry: a button calling `operation` of `target` (none when
// null) with `arg`, locked by being non-interactable or by its button being
// disabled; its first child "<name>Lock" is the lock image.
eng::GameObject& AddLockedEntry(eng::World& w, const std::string& name, eng::GameObject& parent,
                                eng::Component* target, const std::string& operation, eng::Value arg,
                                bool byInteractable);

}  // namespace scenes
