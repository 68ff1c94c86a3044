/*
 * Loads the scene numbered targetIndex as soon as the component starts.
 */
#include "scenes/Placeholders.h"

#include "engine/scene/SceneManager.h"

namespace scenes {

ENG_NO_OPERATIONS(SceneForwarder, eng::Component)

void SceneForwarder::Start() { eng::SceneManager::LoadScene(targetIndex); }

}  // namespace scenes
