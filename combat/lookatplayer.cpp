/*
 * Resolves the target afresh each update, so one assigned later also works.
 */
#include "combat/lookatplayer.h"

#include "combat/FaceTarget.h"

ENG_NO_OPERATIONS(lookatplayer, eng::Component)

void lookatplayer::Update() {
  if (eng::Transform* t = target.get()) FaceTarget(transform(), t->position());
}
