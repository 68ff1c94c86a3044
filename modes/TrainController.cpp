/*
 * Starts a whole train by enabling the mover on each car when the player enters.
 */
#include "modes/TrainController.h"

#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "modes/TrainMovers.h"

using eng::GameObject;
using eng::Require;

void TrainController::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  // Each reference is followed without a test, so all eight must be set.
  for (eng::Ref<GameObject>* car : {&tr1, &tr2, &tr3, &tr4, &tr5, &tr6, &tr7, &tr8})
    Require((*car)->GetComponent<TrainMovers>(), "a train car without its mover").setEnabled(true);
}
