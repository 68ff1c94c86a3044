/*
 * Casts rays from pedestrians each frame and reacts to the hits with movement, log lines or
 * removal.
 */
#include "missions/PedestrianProbes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(HumanGroup2Script, eng::Component)
ENG_NO_OPERATIONS(LitteGirlScript, eng::Component)
ENG_NO_OPERATIONS(HumanScript, eng::Component)

void HumanGroup2Script::Update() {
  // The mask 1 << 8 is 256, a single layer bit, so other layers neither trigger nor block the ray.
  if (!eng::Physics::Raycast(transform().position(), transform().forward(), 50.0f, 1 << kCarLayer)) {
    eng::Log::Write("Car not found");
    return;
  }
  // The step follows world X whatever way the object faces; at speed 1 and a 0.02 s frame it is
  // 0.02 units.
  transform().Translate(eng::Vector3::right() * (movementSpeed * eng::Time::deltaTime()), eng::Space::World);
  eng::Log::Write("Car Found2");
  if (VC && VC->speed() < 1.0f) eng::Log::Write("Need to Ride");
}

void LitteGirlScript::Update() {
  struct Probe {
    eng::Vector3 direction;
    float length;
  };
  static constexpr Probe kProbes[] = {
      {{-1, 0, 0}, 256.0f}, {{1, 0, 0}, 100.0f}, {{0, 1, 0}, 100.0f}, {{0, -1, 0}, 100.0f}};
  const eng::Vector3 from = transform().position();
  for (const Probe& p : kProbes) {
    // Cleared before each ray, so a miss leaves no distance from an earlier hit.
    hitInfo = {};
    if (!eng::Physics::Raycast(from, p.direction, hitInfo, p.length)) continue;
    eng::Log::Write("There is Passenger" + std::to_string(hitInfo.distance));
    if (hitInfo.distance < 0.4f) eng::Destroy(&gameObject());
    // The first hit ends the frame's search, even if a later direction holds something nearer.
    return;
  }
}

void HumanScript::Start() { anim = GetComponent<eng::Animator>(); }
