/*
 * Launches the shot once by velocity; without a rigid body no velocity is set.
 */
#include "combat/Mover1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENG_NO_OPERATIONS(Mover1, eng::Component)

void Mover1::Start() {
  rb = GetComponent<eng::Rigidbody>();
  if (eng::Rigidbody* body = rb.get()) body->setVelocity(transform().forward() * Speed);
}
