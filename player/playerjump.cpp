/*
 * Swaps two animators when the player enters a trigger, then swaps them back from a coroutine.
 */
#include "player/playerjump.h"

#include "engine/anim/Animator.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"

ENG_NO_OPERATIONS(playerjump, eng::Component)

namespace {
eng::Animator& animatorOf(const eng::Ref<eng::GameObject>& o) {
  return eng::Require(o->GetComponent<eng::Animator>(), "no animator on the jump model");
}
}  // namespace

void playerjump::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  animatorOf(Robot1).setEnabled(false);
  eng::Animator& jumper = animatorOf(Robot2);
  jumper.setEnabled(true);
  // Rewinds whatever state the animator was left in before the jump is asked for.
  jumper.Play(jumper.currentState(), -1, 0.0f);
  jumper.Play("jumping");
  StartCoroutine(jumpEnd());
}

eng::Routine playerjump::jumpEnd() {
  // The wait is fixed and does not follow the length of the "jumping" clip.
  co_await eng::Wait(1.0);
  animatorOf(Robot1).setEnabled(true);
  animatorOf(Robot2).setEnabled(false);
}
