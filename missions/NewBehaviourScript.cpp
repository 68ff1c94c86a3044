/*
 * Offers `play` by name through the class info and passes it on to the animation component;
 * without one the call does nothing.
 */
#include "missions/NewBehaviourScript.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"

const eng::ClassInfo& NewBehaviourScript::StaticClass() {
  static const eng::ClassInfo info("NewBehaviourScript", {eng::Op("play", &NewBehaviourScript::play)},
                                   &eng::Component::StaticClass());
  return info;
}

void NewBehaviourScript::play() {
  if (auto* anim = GetComponent<eng::Animation>()) anim->Play();
}
