/*
 * Gives buttons four operations, each of which hands a fixed scene name to the scene manager.
 */
#include "modes/TempleLoadlevels.h"

#include "engine/scene/SceneManager.h"

const eng::ClassInfo& TempleLoadlevels::StaticClass() {
  using T = TempleLoadlevels;
  // Operations are registered under these strings, so they must stay in step with whatever calls
  // them by name.
  static const eng::ClassInfo info("TempleLoadlevels",
                                   {eng::Op("LoaddL1", &T::LoaddL1), eng::Op("LoaddL2", &T::LoaddL2),
                                    eng::Op("LoaddL3", &T::LoaddL3), eng::Op("LoaddL4", &T::LoaddL4)},
                                   &eng::Component::StaticClass());
  return info;
}

// The text must equal the scene's name exactly, including the space.
void TempleLoadlevels::LoaddL1() { eng::SceneManager::LoadScene("Dog Run1"); }
void TempleLoadlevels::LoaddL2() { eng::SceneManager::LoadScene("Dog Run2"); }
void TempleLoadlevels::LoaddL3() { eng::SceneManager::LoadScene("Dog Run3"); }
void TempleLoadlevels::LoaddL4() { eng::SceneManager::LoadScene("Dog Run4"); }
