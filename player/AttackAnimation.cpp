/*
 * Four operations, registered by name, each write one boolean on the animator through set. The two
 * flags are independent, so ending a strike leaves a transformation as it is. Nothing here clears
 * a flag after a time: it stays on until its Stop operation is called.
 */
#include "player/AttackAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"

const eng::ClassInfo& AttackAnimation::StaticClass() {
  using T = AttackAnimation;
  static const eng::ClassInfo info("AttackAnimation",
                                   {
                                       eng::Op("Attack", &T::Attack),
                                       eng::Op("AttackStop", &T::AttackStop),
                                       eng::Op("Transformation", &T::Transformation),
                                       eng::Op("TransformationStop", &T::TransformationStop),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

// The animator is looked up on each call and not kept, so one that is added or replaced later is
// still found.
void AttackAnimation::set(const char* flag, bool on) {
  eng::Require(GetComponent<eng::Animator>(), "no animator").SetBool(flag, on);
}

void AttackAnimation::Attack() { set("trans", true); }
void AttackAnimation::AttackStop() { set("trans", false); }
void AttackAnimation::Transformation() { set("Transformation", true); }
void AttackAnimation::TransformationStop() { set("Transformation", false); }
