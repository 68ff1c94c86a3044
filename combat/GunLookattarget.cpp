/*
 * Turns the gun each frame, reading both references afresh so either may vanish.
 */
#include "combat/GunLookattarget.h"

#include "combat/FaceTarget.h"

ENG_NO_OPERATIONS(GunLookattarget, eng::Component)

void GunLookattarget::Update() {
  eng::Transform* gun = enemygun.get();
  eng::Transform* t = target.get();
  if (gun && t) FaceTarget(*gun, t->position());
}
