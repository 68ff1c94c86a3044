#include "modes/Objectscontroller.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace {
constexpr float kShowDistance = 120.0f;
}  // namespace

void Objectscontroller::Start() {
  Pdistance = kShowDistance;
  if (auto* renderer = GetComponent<eng::Renderer>()) renderer->setEnabled(false);
}

void Objectscontroller::Update() {
  auto* renderer = GetComponent<eng::Renderer>();
  const eng::GameObject* runner = eng::GameObject::FindWithTag("Player");
  if (!renderer || !runner) return;
  renderer->setEnabled(eng::Vector3::Distance(transform().position(), runner->transform().position()) <= Pdistance);
}
