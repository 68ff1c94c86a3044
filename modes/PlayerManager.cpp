/*
 * Applies the saved selection to the player model at scene start. The body renderer takes the
 * chosen material, and the other parts then copy the body's materials.
 */
#include "modes/PlayerManager.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "shell/SaveKeys.h"

namespace {
constexpr int kAnimals = 3;

// The mesh renderer at `path` of children below `root`, or null.
eng::MeshRenderer* rendererAt(const eng::Transform& root, std::initializer_list<int> path) {
  // Each index steps one level down: {0, 5} is the sixth child of the root's first child. A step
  // past the last child gives null.
  const eng::Transform* at = &root;
  for (int index : path) {
    if (index >= at->childCount()) return nullptr;
    at = &at->GetChild(index);
  }
  return at->gameObject().GetComponent<eng::MeshRenderer>();
}
}  // namespace

void PlayerManager::Start() {
  const int s = eng::PlayerPrefs::GetInt(SaveKeys::SelectedHorse, 0);
  // A saved 2 needs at least three entries in bodyMaterials; otherwise the model keeps its look.
  if (s < 0 || s >= kAnimals || s >= static_cast<int>(bodyMaterials.size()) || !player) return;
  const eng::Transform& root = player->transform();
  eng::MeshRenderer* body = rendererAt(root, {0, 5});
  if (!body) return;
  body->material = bodyMaterials[s];  // slot 0
  // Comes after the body's change, since the parts copy from it; parts not found are skipped.
  for (eng::MeshRenderer* part : {rendererAt(root, {0, 6}), rendererAt(root, {0, 1, 0}), rendererAt(root, {0, 2, 0}),
                                  rendererAt(root, {0, 3, 0}), rendererAt(root, {0, 4, 0})})
    if (part) part->CopyMaterials(*body);
}
