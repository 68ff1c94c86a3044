/*
 * Hides three track segments once the runner enters this trigger.
 */
#include "modes/ShowPaths.h"

#include "engine/physics/Collider.h"

void ShowPaths::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  back1->SetActive(false);
  back2->SetActive(false);
  back3->SetActive(false);
}
