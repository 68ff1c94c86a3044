/*
 * Joins the resources folder and the given path with a slash, or uses the path alone when there is
 * no folder.
 */
#include "shell/ResourceSprite.h"

#include <string>

#include "engine/platform/Platform.h"

namespace shell {

eng::Sprite ResourceSprite(std::string_view path) {
  const std::string& root = eng::Application::resourcesPath();
  if (root.empty()) return eng::Sprite{std::string(path)};
  return eng::Sprite{root + "/" + std::string(path)};
}

}  // namespace shell
