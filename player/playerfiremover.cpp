/*
 * Spawns shots at a limited rate.
 */
#include "player/playerfiremover.h"

#include "engine/time/Time.h"

ENG_NO_OPERATIONS(playerfiremover, eng::Component)

void playerfiremover::Update() {
  const double now = eng::Time::time();
  if (!(now > nextfire)) return;
  // Counted from now rather than from the old threshold, so missed intervals are not made up in a
  // burst.
  nextfire = now + firerate;
  eng::Instantiate(*shot, shotspawn->position(), shotspawn->rotation());
}
