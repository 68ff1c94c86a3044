#pragma once
// A sprite of the app's resources by its path below the resources folder.
#include <string_view>

#include "engine/render/Sprite.h"

namespace shell {
eng::Sprite ResourceSprite(std::string_view path);
}  // namespace shell
