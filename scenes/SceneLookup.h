#pragma once
// Finds a scene object below `root` (depth first, `root` itself included)
// by name, switched off or not: the builders reach the hidden panels and
// templates a level made earlier this way. Null when there is none.
#include <string_view>

namespace eng {
class GameObject;
}  // namespace eng

namespace scenes {

eng::GameObject* FindUnder(eng::GameObject* root, std::string_view name);

}  // namespace scenes
