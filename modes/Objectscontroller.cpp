/*
 * Shows or hides an object's renderer by its straight-line distance to the runner.
 */
#include "modes/Objectscontroller.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace {
constexpr float kShowDistance = 120.0f;
}  // namespace

void Objectscontroller::Start() {
  Pdistance = kShowDistance;
  renderer_ = GetComponent<eng::Renderer>();
  if (renderer_) renderer_->setEnabled(false);
}

void Objectscontroller::Update() {
  // Looked up every frame, so a runner that appears later is still found.
  const eng::GameObject* runner = eng::GameObject::FindWithTag("Player");
  if (!renderer_ || !runner) return;
  // At 120 units the renderer is on, at 120.5 it is off.
  renderer_->setEnabled(eng::Vector3::Distance(transform().position(), runner->transform().position()) <= Pdistance);
}
