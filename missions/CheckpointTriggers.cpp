/*
 * Turns colliders entering trigger volumes into scene changes: gates refreshed, objects shown,
 * hidden or destroyed. The handlers that care who entered filter by tag first, then check their
 * references before using them. Triggers that work once end by switching off their own object or
 * box, so they stay quiet until something switches them on again.
 */
#include "missions/CheckpointTriggers.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "missions/CheckpointController.h"

ENG_NO_OPERATIONS(pointresetscript, eng::Component)
ENG_NO_OPERATIONS(ArrowGroup, eng::Component)
ENG_NO_OPERATIONS(DestroyCheckpoint, eng::Component)
ENG_NO_OPERATIONS(ShowParking, eng::Component)
ENG_NO_OPERATIONS(Showswats, eng::Component)

namespace {
// An empty name passes whatever the tag is.
bool PlayerOrNameless(const eng::Collider& other) { return other.CompareTag("Player") || other.name().empty(); }
}  // namespace

void pointresetscript::OnTriggerEnter(eng::Collider&) {
  eng::GameObject* cam = eng::GameObject::FindWithTag("MainCamera");
  auto* gates = cam ? cam->GetComponent<CheckpointController>() : nullptr;
  if (!gates) return;
  gates->updatecheckpoint();
  // Reset after the refresh, because resetting first would make each refresh show gate 0.
  CheckpointController::currentcheckpoint = 0;
}

void ArrowGroup::OnTriggerEnter(eng::Collider&) {
  if (eng::GameObject* g = Arrowgroup.get()) g->SetActive(true);
}

void DestroyCheckpoint::OnTriggerEnter(eng::Collider& other) {
  if (!PlayerOrNameless(other)) return;
  eng::Log::Write("name is:" + name());
  gameObject().SetActive(false);
}

void ShowParking::OnTriggerEnter(eng::Collider& other) {
  if (!PlayerOrNameless(other)) return;
  eng::GameObject* car = Parkincar.get();
  // Leaving here keeps the trigger active, so a later entry can try again.
  if (!car) return;
  car->SetActive(true);
  eng::Log::Write("name is:" + name());
  gameObject().SetActive(false);
}

void Showswats::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player") && !other.CompareTag("char_shadow_child")) return;
  auto* box = GetComponent<eng::BoxCollider>();
  if (!box) return;
  // The box goes off before the icon is checked, so the trigger is used up even when `groupicon`
  // is missing.
  box->setEnabled(false);
  eng::GameObject* icon = groupicon.get();
  if (!icon) return;
  eng::Destroy(icon);
  if (eng::GameObject* s = swats.get()) s->SetActive(true);
}
