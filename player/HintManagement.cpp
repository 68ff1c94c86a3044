/*
 * Shows a one-time hint through a ControlsTutorial found on the parent: entering displays it,
 * leaving hides it and destroys the zone.
 */
#include "player/HintManagement.h"

#include "engine/core/MissingReference.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

ENG_NO_OPERATIONS(HintManagement, eng::Component)

void HintManagement::Awake() {
  player = eng::GameObject::FindWithTag("Player");
  // Without a parent, manager keeps its earlier value; a missing tutorial is reported only when
  // the player enters or leaves.
  if (eng::Transform* p = transform().parent()) manager = p->gameObject().GetComponent<ControlsTutorial>();
}

void HintManagement::OnTriggerEnter(eng::Collider& other) {
  // The used flag covers repeated entries before the first exit, for instance by a second collider
  // with the same tag.
  if (!other.CompareTag("Player") || used) return;
  ControlsTutorial& hint = eng::Require(manager.get(), "no ControlsTutorial on the parent");
  hint.setShowMsg(true);
  hint.setMessage(message);
  used = true;
}

void HintManagement::OnTriggerExit(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  eng::Require(manager.get(), "no ControlsTutorial on the parent").setShowMsg(false);
  eng::Destroy(&gameObject());
}
