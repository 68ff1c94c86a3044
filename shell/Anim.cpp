/*
 * Registers `play` so it can be called by name; a missing clip animation on the object throws
 * instead of being ignored.
 */
#include "shell/Anim.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"

const eng::ClassInfo& Anim::StaticClass() {
  static const eng::ClassInfo info("Anim", {eng::Op("play", &Anim::play)}, &eng::Component::StaticClass());
  return info;
}

void Anim::play() { eng::Require(GetComponent<eng::Animation>(), "no clip animation to play").Play(); }
