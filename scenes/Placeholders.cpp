#include "scenes/Placeholders.h"

#include "engine/scene/SceneManager.h"

namespace scenes {

ENG_NO_OPERATIONS(SceneForwarder, eng::Component)

void SceneForwarder::Start() { eng::SceneManager::LoadScene(targetIndex); }

const eng::ClassInfo& MenuPlaceholder::StaticClass() {
  static const eng::ClassInfo info("MenuPlaceholder", {eng::Op("Play", &MenuPlaceholder::Play)},
                                   &eng::Component::StaticClass());
  return info;
}

void MenuPlaceholder::Play() { eng::SceneManager::LoadScene(levelScene); }

}  // namespace scenes
