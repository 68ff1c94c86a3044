/*
 * Four independent weapons and movers, each driven by its own timer. Two of them add up frame time
 * and reset to zero on a shot; the other two store the game time after which the next shot may
 * leave. References are used without null checks, so the scene must fill them in.
 */
#include "combat/SmallWeapons.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(TurretController, eng::Component)
ENG_NO_OPERATIONS(GunController, eng::Component)
ENG_NO_OPERATIONS(RayCasthit, eng::Component)
ENG_NO_OPERATIONS(PlayerController, eng::Component)

void TurretController::Update() {
  // The timer also runs while the button is up, so after a long enough rest the next press fires
  // at once.
  nextFire += eng::Time::deltaTime();
  if (!eng::Input::GetMouseButton(0) || !(nextFire > delay)) return;
  // With 4 spawn points the index runs 0, 1, 2, 3, 0; with 20 only the first 16 are used.
  const int cycle = std::min(kSpawnCycle, static_cast<int>(rocketSpawn.size()));
  if (cycle == 0) return;
  nextFire = 0.0f;
  // The index is a public field and the list can shrink, so it is brought back into range before
  // it is used.
  if (rocketIndex >= cycle) rocketIndex = 0;
  eng::Transform& from = *rocketSpawn[static_cast<size_t>(rocketIndex)];
  eng::Rigidbody& tmpl = *rocket;
  eng::GameObject* copy = eng::Instantiate(tmpl.gameObject(), from.position(), tmpl.transform().rotation());
  eng::Require(copy->GetComponent<eng::Rigidbody>())
      .AddForce(eng::Vector3::left() * rocketSpeed * eng::Time::deltaTime());
  eng::Log::Write(std::to_string(rocketIndex));
  rocketIndex = (rocketIndex + 1) % cycle;
}

void GunController::Update() {
  fireTime += eng::Time::deltaTime();
  if (eng::Input::GetMouseButton(0) && fireTime > delay) {
    fireTime = 0.0f;
    audio->PlayOneShot(shoot);
    FireParticle->SetActive(true);
    fireLight->setEnabled(true);
  }
  // With delay 0.5 and effectsDisplayTime 0.2 the effects go off once fireTime reaches 0.1. This
  // runs without the button too, so releasing it does not leave them on.
  if (fireTime >= delay * effectsDisplayTime) {
    FireParticle->SetActive(false);
    fireLight->setEnabled(false);
  }
}

void RayCasthit::Update() {
  const double now = eng::Time::time();
  if (!(now > nextfire)) return;
  // Counting from now, not from the old deadline, means a late frame does not cause a burst of
  // catch-up shots.
  nextfire = now + firerate;
  eng::Transform& end = *gunend;
  eng::Instantiate(*bolt, end.position(), end.rotation());
  eng::Require(GetComponent<eng::AudioSource>()).Play();
  laserline->SetPosition(0, end.position());
}

void PlayerController::Update() {
  const double now = eng::Time::time();
  if (!eng::Input::GetButton("Fire1") || !(now > NextFrame)) return;
  NextFrame = now + FireRate;
  eng::Transform& spawn = *ShotSpawn;
  eng::Instantiate(*Shots, spawn.position(), spawn.rotation());
  eng::Require(GetComponent<eng::AudioSource>()).Play();
}

void PlayerController::FixedUpdate() {
  eng::Rigidbody& body = eng::Require(GetComponent<eng::Rigidbody>());
  const eng::Vector3 v =
      eng::Vector3(eng::Input::GetAxis("Horizontal"), 0.0f, eng::Input::GetAxis("Vertical")) * Speed;
  body.setVelocity(v);
  const eng::Vector3 p = body.position();
  body.setPosition({eng::Mathf::Clamp(p.x, Xmin, Xmax), 0.0f, eng::Mathf::Clamp(p.z, Zmin, Zmax)});
  // The roll follows the sideways velocity: 10 units/s with tilt 4 gives -40 degrees, and no
  // sideways motion levels the ship.
  body.setRotation(eng::Quaternion::Euler(0.0f, 0.0f, v.x * -tilt));
}
