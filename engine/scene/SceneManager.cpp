/*
 * Forwards scene requests and queries to the current world and keeps no state itself.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/World.h"

namespace eng {

void SceneManager::LoadScene(std::string_view name) { World::Get().RequestLoad(name); }
void SceneManager::LoadScene(int buildIndex) { World::Get().RequestLoad(buildIndex); }
// Returns a copy, so a Scene kept across a load still describes the earlier one.
Scene SceneManager::GetActiveScene() {
  World& w = World::Get();
  return {w.activeSceneName(), w.activeSceneIndex()};
}
int SceneManager::sceneCountInBuildSettings() { return World::Get().build().count(); }

}  // namespace eng
