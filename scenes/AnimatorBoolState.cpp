/*
 * Keeps an animator in one of two states chosen by a bool.
 */
#include "scenes/AnimatorBoolState.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace scenes {

ENG_NO_OPERATIONS(AnimatorBoolState, eng::Component)

void AnimatorBoolState::Update() {
  eng::Animator* a = GetComponent<eng::Animator>();
  if (!a) return;
  const std::string& want = a->GetBool(parameter) ? state : idle;
  // Playing only on a mismatch lets the state run; a call every frame would hold it at its start.
  if (a->currentState() != want) a->Play(want, -1, 0.0f);
}

}  // namespace scenes
