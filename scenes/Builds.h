#pragma once
// The built-in builds, by name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Build.h"

namespace scenes {

// "city" is the default. Unknown names return an empty build.
eng::Build MakeBuild(std::string_view name);
std::vector<std::string> BuildNames();

}  // namespace scenes
