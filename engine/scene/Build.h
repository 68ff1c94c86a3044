#pragma once
// A build: the ordered list of scenes. A scene builder creates the scene's
// objects and components in code and fills their editor-set fields.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

struct SceneDef {
  std::string name;
  std::function<void(World&)> build;
};

struct Build {
  std::string name;
  std::vector<SceneDef> scenes;

  int count() const { return static_cast<int>(scenes.size()); }
  // -1 when no scene has that name.
  int IndexOf(std::string_view sceneName) const {
    for (size_t i = 0; i < scenes.size(); ++i)
      if (scenes[i].name == sceneName) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace eng
