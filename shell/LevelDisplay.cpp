/*
 * Picks a picture by the active scene's place in the build order and hands it to the sprite
 * renderer on the same object, which must have one.
 */
#include "shell/LevelDisplay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "shell/ResourceSprite.h"

const eng::ClassInfo& LevelDisplay::StaticClass() {
  static const eng::ClassInfo info("LevelDisplay", {eng::Op("Dell", &LevelDisplay::Dell)},
                                   &eng::Component::StaticClass());
  return info;
}

void LevelDisplay::Start() {
  // Build index 3 gives "levels/2", so reordering the scenes in the build changes which picture a
  // level shows.
  spr = shell::ResourceSprite("levels/" + std::to_string(eng::SceneManager::GetActiveScene().buildIndex - 1));
  eng::Require(GetComponent<eng::SpriteRenderer>(), "no sprite renderer").sprite = spr;
}

void LevelDisplay::Dell() { eng::Destroy(&gameObject(), 1.0); }
