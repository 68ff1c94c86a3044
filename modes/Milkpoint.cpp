/*
 * Interrupts the run in two ways: a collision halts the runner for a timed scene, and a trigger
 * slows it to a swim until it leaves. The collision path switches the run's components off at once
 * and starts four independent routines that play the sounds, resume the run and arm the stop
 * again. The trigger path registers itself in swimZone, so that EndSwim can finish the swim from
 * outside. Both paths keep the runner's speed in pspeed.
 */
#include "modes/Milkpoint.h"

#include "engine/core/RequireTagged.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleCamera.h"
#include "modes/PlayerMover.h"
#include "modes/RobotUP.h"
#include "modes/SwatControllertest.h"
#include "modes/SwipeScript.h"

using eng::GameObject;
using eng::Require;

namespace {
constexpr double kHowl = 0.2;
constexpr double kEat = 4.2;
constexpr double kEnd = 12.0;
constexpr double kRearm = 20.0;
constexpr float kSwimSpeed = 10.0f;

template <class T>
T& on(const GameObject& o) {
  return Require(o.GetComponent<T>(), "a run component is missing");
}
}  // namespace

const eng::ClassInfo& Milkpoint::StaticClass() {
  using M = Milkpoint;
  static const eng::ClassInfo info("Milkpoint",
                                   {eng::Op("colliderrrtrue", &M::colliderrrtrue), eng::Op("hawling", &M::hawling),
                                    eng::Op("eatsound", &M::eatsound), eng::Op("milkend", &M::milkend)},
                                   &eng::Component::StaticClass());
  return info;
}

void Milkpoint::fixCamera(GameObject& at) {
  // The target is kept as a pointer to the object's transform, so that object has to outlive its
  // use by the camera.
  eng::VehicleCamera& camera = on<eng::VehicleCamera>(*MainCam);
  camera.SetMode(eng::VehicleCamera::kFixed);
  camera.fixedTarget = &at.transform();
  camera.setEnabled(true);
}

void Milkpoint::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("Player") || gameObject().name() != "milkpoint") return;
  // A collision may come without a rigidbody, in which case there is no velocity to clear.
  if (collision.rigidbody) collision.rigidbody->setVelocity(eng::Vector3::zero());
  // With the collider off, the body standing here cannot start the stop again; colliderrrtrue
  // turns it back on.
  on<eng::BoxCollider>(gameObject()).setEnabled(false);
  StartCoroutine("colliderrrtrue");
  SwatControllertest& control = on<SwatControllertest>(eng::RequireTagged("PlayerAni_Con"));
  control.setEnabled(false);
  control.StopAll();
  GameObject& body = eng::RequireTagged("Player");
  on<RobotUP>(body).setEnabled(false);
  on<SwipeScript>(body).setEnabled(false);
  partils->SetActive(false);
  PlayerMover& mover = on<PlayerMover>(body);
  // Saved here because milkend writes it back before it enables the mover.
  pspeed = mover.speed;
  milkcup->SetActive(true);
  mover.setEnabled(false);
  fixCamera(*milkcam);
  on<eng::Animator>(*robot1).Play("Start Enjoy Seating");
  StartCoroutine("hawling");
  StartCoroutine("eatsound");
  // The waits all count from the collision, not from one another, so the order of these starts
  // does not matter.
  StartCoroutine("milkend");
}

eng::Routine Milkpoint::hawling() {
  co_await eng::Wait(kHowl);
  eng::AudioSource& howl = on<eng::AudioSource>(*hawlingsound);
  howl.setEnabled(true);
  howl.Play();
}

eng::Routine Milkpoint::eatsound() {
  co_await eng::Wait(kEat);
  // The howl gives way to this object's own source, which milkend later switches off.
  on<eng::AudioSource>(*hawlingsound).setEnabled(false);
  on<eng::AudioSource>(gameObject()).setEnabled(true);
}

eng::Routine Milkpoint::milkend() {
  co_await eng::Wait(kEnd);
  milkcup->SetActive(false);
  on<eng::AudioSource>(gameObject()).setEnabled(false);
  GameObject& body = eng::RequireTagged("Player");
  PlayerMover& mover = on<PlayerMover>(body);
  mover.speed = pspeed;
  mover.setEnabled(true);
  on<SwatControllertest>(eng::RequireTagged("PlayerAni_Con")).setEnabled(true);
  on<SwipeScript>(body).setEnabled(true);
  fixCamera(*fxdcam);
  on<eng::Animator>(*robot1).Play("Running");
}

eng::Routine Milkpoint::colliderrrtrue() {
  // The run resumes at 12 s, which leaves the runner 8 s to get clear before the collider returns.
  co_await eng::Wait(kRearm);
  on<eng::BoxCollider>(gameObject()).setEnabled(true);
  partils->SetActive(true);
}

void Milkpoint::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  SwatControllertest::IsFlyjet = true;
  PlayerMover& mover = on<PlayerMover>(eng::RequireTagged("Player"));
  // Has to be read before the next line overwrites it: entering at 33 keeps 33 for swimEnd to
  // restore.
  pspeed = mover.speed;
  mover.speed = kSwimSpeed;
  on<eng::Animator>(*robot1).Play("Swimming");
  watereffct->SetActive(true);
  swimZone = this;
}

void Milkpoint::OnTriggerExit(eng::Collider& other) {
  if (other.CompareTag("Player")) swimEnd();
}

void Milkpoint::EndSwim() {
  // The first get reads the static, the second the reference; with no zone registered the pointer
  // is null and nothing happens.
  if (Milkpoint* zone = swimZone.get().get()) zone->swimEnd();
}

void Milkpoint::swimEnd() {
  // Clears the record only if it names this zone, so a later registration by another zone stays.
  if (swimZone.get().get() == this) swimZone = nullptr;
  SwatControllertest::IsFlyjet = false;
  on<PlayerMover>(eng::RequireTagged("Player")).speed = pspeed;
  on<eng::Animator>(*robot1).Play("Running");
  watereffct->SetActive(false);
}
