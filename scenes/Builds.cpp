#include "scenes/Builds.h"

#include "engine/core/World.h"
#include "scenes/LevelScaffold.h"
#include "scenes/Placeholders.h"

namespace scenes {
namespace {

void buildStartup(eng::World& w) { w.CreateObject("GameStart").AddComponent<SceneForwarder>()->targetIndex = 1; }

void buildMenu(eng::World& w) {
  eng::GameObject& menu = w.CreateObject("MainMenu");
  auto* m = menu.AddComponent<MenuPlaceholder>();
  AddButton(w, "Play", &menu, m, "Play");
}

eng::Build cityBuild() {
  eng::Build b;
  b.name = "city";
  b.scenes.push_back({"GameStart", buildStartup});
  b.scenes.push_back({"MainMenu", buildMenu});
  for (int i = 1; i <= 3; ++i)
    b.scenes.push_back({"Level" + std::to_string(i), [](eng::World& w) { BuildLevelScaffold(w); }});
  return b;
}

}  // namespace

eng::Build MakeBuild(std::string_view name) {
  if (name == "city") return cityBuild();
  return {};
}

std::vector<std::string> BuildNames() { return {"city"}; }

}  // namespace scenes
