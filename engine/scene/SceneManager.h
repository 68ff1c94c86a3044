#pragma once
// Game-code view of scene loading. Loads are deferred to the end of the frame;
// the last valid request of a frame wins; an unknown name or index is logged
// and ignored.
#include <string>
#include <string_view>

namespace eng {

struct Scene {
  std::string name;
  int buildIndex = -1;
};

struct SceneManager {
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static Scene GetActiveScene();
  static int sceneCountInBuildSettings();
};

}  // namespace eng
