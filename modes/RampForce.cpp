/*
 * Four contact callbacks feed two helpers, so trigger and solid ramps act alike on the
 * controller's one static flag.
 */
#include "modes/RampForce.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "modes/SwatControllertest.h"

using eng::GameObject;
using eng::Require;

namespace {
void rampContact(GameObject& touching) {
  if (!touching.CompareTag("Player")) return;
  SwatControllertest::IsatRamp = true;
  // The rigidbody is optional: a tagged object without one still raises the flag.
  if (auto* body = touching.GetComponent<eng::Rigidbody>()) body->setVelocity(eng::Vector3::zero());
}
void rampRelease(const GameObject& leaving) {
  // The flag is not a count, so leaving one ramp lowers it even if the runner already touches the
  // next.
  if (leaving.CompareTag("Player")) SwatControllertest::IsatRamp = false;
}
}  // namespace

void RampForce::OnTriggerEnter(eng::Collider& other) { rampContact(other.gameObject()); }
void RampForce::OnTriggerExit(eng::Collider& other) { rampRelease(other.gameObject()); }
void RampForce::OnCollisionEnter(const eng::Collision& collision) { rampContact(*collision.gameObject); }
void RampForce::OnCollisionExit(const eng::Collision& collision) { rampRelease(*collision.gameObject); }
