/*
 * Pauses a vehicle's path mover when a ray ahead meets traffic or when it bumps into traffic, and
 * resumes it when the way is free. The flag `once` links the two: a bump clears it, so a ray that
 * hits nothing cannot resume the mover until bumpWait sets it again.
 */
#include "missions/TrafficCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/path/PathMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

const eng::ClassInfo& TrafficCollision::StaticClass() {
  static const eng::ClassInfo info("TrafficCollision", {eng::Op("bumpWait", &TrafficCollision::bumpWait)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
bool IsTraffic(const eng::Collider& c) { return c.CompareTag("traffic") || c.CompareTag("car"); }
}  // namespace

void TrafficCollision::Start() { once = true; }

void TrafficCollision::pause() {
  if (auto* mover = mover_.Get(gameObject())) mover->Pause();
}

void TrafficCollision::resume() {
  if (auto* mover = mover_.Get(gameObject())) mover->Resume();
  static const eng::Quaternion turn = eng::Quaternion::Euler(kTyreStep, 0.0f, 0.0f);  // made once
  // Update calls resume() on each free frame, and that repetition keeps the tyres turning; they
  // stand still while it pauses instead.
  for (const eng::Ref<eng::Transform>& t : tyres)
    if (t) t->Rotate(turn);
}

void TrafficCollision::Update() {
  fwd = transform().forward();
  // Cleared first, so a miss leaves no collider from an earlier frame.
  hit = {};
  if (eng::Physics::Raycast(transform().position(), fwd, hit, kProbe)) {
    if (IsTraffic(*hit.collider)) {
      pause();
    } else {
      // A hit on something other than traffic ends the bump wait early.
      once = true;
      resume();
    }
  } else if (once) {
    resume();
  }
}

void TrafficCollision::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.collider || !IsTraffic(*collision.collider)) return;
  eng::Log::Write(collision.name());
  pause();
  once = false;
  StartCoroutine(bumpWait());
}

eng::Routine TrafficCollision::bumpWait() {
  co_await eng::Wait(6.0);
  // If traffic is still ahead, the ray in a later Update pauses the mover again.
  resume();
  once = true;
}
