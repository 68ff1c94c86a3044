/*
 * Turns an arrow towards a current checkpoint each frame and moves that target on when a named
 * trigger is entered.
 */
#include "missions/ArrowController.h"

#include "combat/FaceTarget.h"
#include "engine/physics/Collider.h"

ENG_NO_OPERATIONS(ArrowController, eng::Component)

void ArrowController::Start() { currenrCheckpoint = checkpoint1; }

void ArrowController::Update() {
  eng::GameObject* arrow = Arrow.get();
  eng::GameObject* target = currenrCheckpoint.get();
  if (arrow && target) FaceTarget(arrow->transform(), target->transform().position());
}

void ArrowController::OnTriggerEnter(eng::Collider& other) {
  const std::string& entered = other.name();
  const eng::Ref<eng::GameObject>* next = nullptr;
  // The name alone decides: entering "checkpoint3" while the arrow still points at checkpoint1
  // jumps straight to checkpoint4.
  if (entered == "checkpoint1")
    next = &checkpoint2;
  else if (entered == "checkpoint2")
    next = &checkpoint3;
  else if (entered == "checkpoint3")
    next = &checkpoint4;
  if (!next) return;
  currenrCheckpoint = *next;
  eng::Destroy(&other.gameObject());
}
