/*
 * Starts a clip on another object when one particular collider enters this trigger.
 */
#include "shell/AnimCar1.h"

#include "engine/anim/Animation.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"

ENG_NO_OPERATIONS(AnimCar1, eng::Component)

void AnimCar1::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().name() != "colider") return;
  auto& clips = eng::Require(car1->GetComponent<eng::Animation>(), "car1 has no clip animation");
  // Set before Play so the clip starts at this speed; 0.2 makes it last five times as long.
  clips["Car1"].speed = animspeed;
  clips.Play("Car1");
}
