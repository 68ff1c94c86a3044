/*
 * Halts path-following cars by disabling their CharterScript, whose Update moves them. The trigger
 * version also freezes the rigid body; the collision version leaves the body alone.
 */
#include "missions/CarStoppers.h"

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "missions/CharterScript.h"

ENG_NO_OPERATIONS(carstop, eng::Component)
ENG_NO_OPERATIONS(CollisionStopper, eng::Component)

void carstop::OnTriggerEnter(eng::Collider& other) {
  if (other.name() != "CarEmty") return;
  eng::Log::Write("collide car");
  eng::GameObject& car = other.gameObject();
  eng::Require(car.GetComponent<CharterScript>()).setEnabled(false);
  // Disabling the follower does not touch the body, which may still carry velocity from physics.
  auto& body = eng::Require(other.attachedRigidbody());
  body.setVelocity({});
  body.setConstraints(eng::kFreezeAll);
}

void CollisionStopper::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("Player")) return;
  eng::Log::Write("collision detected");
  eng::Require(Car->GetComponent<CharterScript>()).setEnabled(false);
}
