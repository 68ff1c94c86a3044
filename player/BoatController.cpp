/*
 * Water contact and two input axes become forces on the boat's rigid body. OnTriggerStay records
 * the water, and FixedUpdate takes and clears it, so the next step does nothing unless contact was
 * reported again in between. Within a step the submerged share s scales the buoyancy and part of
 * the drag, while the throttle v drives both the motor and the engine sound. Start adds a body and
 * an audio source where the object lacks them.
 */
#include "player/BoatController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(BoatController, eng::Component)

void BoatController::Start() {
  auto* body = GetComponent<eng::Rigidbody>();
  if (!body) body = gameObject().AddComponent<eng::Rigidbody>();
  body->setMass(mass);
  body->setDrag(0.1f);
  body->setAngularDrag(angularDrag);
  body->setCenterOfMass({0.0f, cogY, 0.0f});
  body->setInterpolation(eng::RigidbodyInterpolation::Interpolate);
  auto* audio = GetComponent<eng::AudioSource>();
  if (!audio) audio = gameObject().AddComponent<eng::AudioSource>();
  audio->clip = engineSound;
  audio->loop = true;
  audio->Play();
}

void BoatController::OnTriggerStay(eng::Collider& other) {
  if (auto* water = other.gameObject().GetComponent<WaterSurface>()) waterSurface = water;
}

void BoatController::FixedUpdate() {
  WaterSurface* water = waterSurface.get();
  if (!water) return;
  waterSurface = nullptr;  // found again while the boat stays in the water
  auto* body = GetComponent<eng::Rigidbody>();
  auto* hull = water->GetComponent<eng::Collider>();
  if (!body || !hull) return;
  // Without control both inputs are 0, but buoyancy, drag and the engine sound carry on.
  const float v = canControl ? eng::Input::GetAxis("Vertical") : 0.0f;
  const float h = canControl ? eng::Input::GetAxis("Horizontal") : 0.0f;
  const eng::Transform& t = transform();
  const eng::Vector3 right = t.right(), up = t.up(), forward = t.forward();
  const float top = hull->bounds().max().y;
  const eng::Vector3 pos = t.position();
  // Submerged share of the hull, from 0 to 1. With size.y = 3, a centre level with the water top
  // gives 1.5 / 3 = 0.5, a centre 1.5 above it gives 0 and one 1.5 below it gives 1. size.y must
  // not be 0.
  const float s = eng::Mathf::Clamp01((size.y / 2.0f - (pos.y - top)) / size.y);

  eng::Vector3 lift = t.TransformPoint(-eng::Vector3(right.y * size.x / 2.0f, 0.0f, forward.y * size.z / 2.0f));
  lift += water->waveOffset(static_cast<float>(eng::Time::time()));
  // The minus sign turns gravity upward. With the default volume of 9000 and mass of 3000, lift
  // equals weight at s = 1/3, so the boat rests about a third submerged.
  body->AddForceAtPosition(eng::Physics::gravity() * (-static_cast<float>(volume) * s), lift);

  const eng::Vector3 stern = t.TransformPoint({0.0f, -size.y / 2.0f, -size.z / 2.0f});
  if (stern.y < top) {
    // A positive rudder pushes the stern to the left, which swings the bow to the right. At full
    // rudder the default 45 tilts the thrust by 45 / 100 = 0.45 degrees.
    const float angle = h * static_cast<float>(rudderSensivity) / 100.0f * eng::Mathf::Deg2Rad;
    const eng::Vector3 dir = forward * std::cos(angle) - right * std::sin(angle);
    body->AddForceAtPosition(dir * (motorForce * v), stern);
    if (eng::Transform* spume = engineSpume.get())
      if (auto* ps = spume->gameObject().GetComponent<eng::ParticleSystem>()) {
        ps->emission.rateOverTime = std::abs(v);
        ps->Play();
      }
  }

  const eng::Vector3 velocity = body->velocity();
  const eng::Vector3 local = t.InverseTransformDirection(velocity);
  const eng::Vector3 d{-local.x * drag.x, -local.y * drag.y, -local.z * drag.z};
  const eng::Vector3 dragPoint{pos.x, top - (std::abs(forward.y) * size.z / 2.0f + size.y * std::abs(up.y) / 2.0f),
                               pos.z};
  const eng::Vector3 dWorld = t.TransformDirection(d);
  // The factor runs from 1 at s = 0 to waterDragFactor at s = 1; a drag factor of 3 at s = 0.5
  // gives 2. As dWorld already grows with speed, this drag grows with its square.
  body->AddForceAtPosition(dWorld * (velocity.magnitude() * (s * static_cast<float>(water->waterDragFactor - 1) + 1.0f)),
                           dragPoint);
  // A second drag, linear in speed and independent of s. Acting at the centre of mass, it slows
  // the boat without turning it.
  body->AddForceAtPosition(dWorld * 500.0f, body->worldCenterOfMass());

  const float f = eng::Vector3::Dot(velocity, forward);
  // Squaring the speed makes the torque 0 at a standstill and the same whether the boat runs ahead
  // or astern.
  body->AddTorque(up * (f * f * static_cast<float>(rudderSensivity) * h));

  if (auto* audio = GetComponent<eng::AudioSource>()) {
    audio->volume = std::abs(v) + 0.3f;
    rpmPitch = eng::Mathf::Lerp(rpmPitch, std::abs(v), eng::Time::deltaTime() * 0.4f);
    audio->pitch = rpmPitch * 0.7f + 0.3f;
  }
}
