/*
 * Shots fly, hit, expire and leave effects here. Each component reacts only to its own engine
 * callbacks and shares no state with the others; the anonymous helpers serve the collision
 * handler. The contact handlers place their effects before they request destruction of themselves,
 * because poses and contact points come from the objects involved.
 */
#include "combat/ProjectileEffects.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(Bullet, eng::Component)
ENG_NO_OPERATIONS(BulletDestroy, eng::Component)
ENG_NO_OPERATIONS(DestroyByBoundary, eng::Component)
ENG_NO_OPERATIONS(DestroyByContact, eng::Component)
ENG_NO_OPERATIONS(DestroyByTime, eng::Component)
ENG_NO_OPERATIONS(RandomRotator, eng::Component)
ENG_NO_OPERATIONS(CameraFacingBillBoard, eng::Component)

void Bullet::Start() { startTime = eng::Time::realtimeSinceStartup(); }

void Bullet::Update() {
  // Scaling by frame time keeps the speed independent of frame rate: a 0.05 s frame moves the shot
  // 0.04 units.
  transform().setPosition(transform().position() + transform().forward() * (kSpeed * eng::Time::deltaTime()));
  // Age is read from the real-time clock, not summed from frame times, so the distance flown
  // depends on both clocks, about 1.6 units when they agree.
  if (eng::Time::realtimeSinceStartup() - startTime > kLife) eng::Destroy(&gameObject());
}

namespace {
bool Bleeds(const eng::Collision& c) {
  for (std::string_view tag : {"char_shadow_child", "Player", "Gangster1_Fire", "Gangster2_Fire"})
    if (c.CompareTag(tag)) return true;
  return false;
}

void PlaceAtContact(const eng::Ref<eng::GameObject>& effect, const eng::ContactPoint& at) {
  eng::GameObject* copy =
      eng::Instantiate(*effect, at.point, eng::Quaternion::FromToRotation(eng::Vector3::up(), at.normal));
  eng::Destroy(copy, 1.0);
}

// The returned reference points into the collision's own list, so use it only while that collision
// lives. An empty list becomes null and fails the Require.
const eng::ContactPoint& FirstContact(const eng::Collision& c) {
  return eng::Require(c.contacts.empty() ? nullptr : &c.contacts.front(), "a contact without points");
}
}  // namespace

void BulletDestroy::OnCollisionEnter(const eng::Collision& collision) {
  eng::Log::Write("Player col name=" + collision.name());
  eng::Log::Write("player tag=" + collision.tag());
  // The tag test and the name test are independent, so one object can get both effects. The
  // contact is fetched only after a match.
  if (Bleeds(collision)) PlaceAtContact(blood, FirstContact(collision));
  if (collision.name() == "Car1_fire") PlaceAtContact(explosion, FirstContact(collision));
  eng::Destroy(&gameObject());
}

void DestroyByBoundary::OnTriggerExit(eng::Collider& other) { eng::Destroy(&other.gameObject()); }

void DestroyByContact::OnTriggerEnter(eng::Collider& other) {
  eng::Log::Write("hello");
  eng::Log::Write("other.tag=" + other.tag());
  if (other.CompareTag("Boundary")) return;
  eng::Instantiate(*Explosions, transform().position(), transform().rotation());
  if (other.CompareTag("Player")) {
    eng::Log::Write(other.name());
    eng::Instantiate(*PlayerExplosions, other.transform().position(), other.transform().rotation());
    eng::Destroy(&other.gameObject());
  }
  eng::Destroy(&gameObject());
}

void DestroyByTime::Start() { eng::Destroy(&gameObject(), LifeTime); }

void RandomRotator::Start() {
  // The random vector is at most 1 long, so Tumble is the upper limit of the spin. The object
  // needs a Rigidbody.
  eng::Require(GetComponent<eng::Rigidbody>()).setAngularVelocity(eng::Random::insideUnitSphere() * Tumble);
}

void CameraFacingBillBoard::Update() {
  const eng::Transform& cam = main_Camera->transform();
  // Only the camera's orientation is used, not its position, so such objects all stand parallel to
  // the view instead of turning towards the camera point.
  transform().setRotation(eng::Quaternion::LookRotation(cam.forward(), cam.rotation() * eng::Vector3::up()));
}
