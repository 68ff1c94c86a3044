/*
 * Moves the robot's animation on as the player passes two triggers. Both handlers ignore other
 * colliders and go through Play, which requires an Animator on the robot.
 */
#include "missions/WaterFalls.h"

#include "engine/anim/Animator.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"

ENG_NO_OPERATIONS(falldown_water, eng::Component)
ENG_NO_OPERATIONS(falldown_water2, eng::Component)

namespace {
void Play(eng::GameObject& o, std::string_view state) { eng::Require(o.GetComponent<eng::Animator>()).Play(state); }
}  // namespace

void falldown_water::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  Play(*robot, "falling_idle");
  fallingdown_collider->SetActive(true);
}

void falldown_water2::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  Play(*robot, "falling_to_landing");
  // Turning off its own object keeps this trigger from firing again until something reactivates
  // it.
  gameObject().SetActive(false);
}
