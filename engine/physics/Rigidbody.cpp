/*
 * Lets game code set a rigid body's velocities, settings and pose, and push it with forces and
 * torques. With a Bullet body linked, velocities are read from and written to that body; with
 * none, the object's own fields hold them. Mass, gravity, constraint and similar setters store the
 * value and then tell the physics world through settingsChanged. Forces and torques become
 * velocity changes at once and end in applyLinear or applyAngular. Between BeginDrive and EndDrive
 * the linear velocity is read from driveVelocity_, and both velocity setters do nothing.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {
Vector3 mulV(const Vector3& a, const btVector3& b) { return {a.x * b.x(), a.y * b.y(), a.z * b.z()}; }
}  // namespace

ENG_NO_OPERATIONS(Rigidbody, Component)

void Rigidbody::EngineEnabled() { gameObject().world().System<PhysicsWorld>().Add(*this); }

void Rigidbody::EngineDisabled() {
  if (link_.world) link_.world->Remove(*this);
}

// Returns true when the caller must drop the value. Callers test it before they store anything, so
// a NaN or infinity leaves the state as it was.
bool Rigidbody::refuse(const char* what, const Vector3& v) const {
  if (v.isFinite()) return false;
  Log::Write("Rigidbody on " + gameObject().name() + ": refused a non-finite " + what);
  return true;
}

void Rigidbody::settingsChanged() {
  if (link_.world) link_.world->SettingsChanged(*this);
}

Vector3 Rigidbody::velocity() const {
  // The drive velocity takes precedence over whatever the Bullet body holds.
  if (driven_) return driveVelocity_;
  return link_.body ? fromBt(link_.body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vector3& v) {
  if (refuse("velocity", v)) return;
  if (driven_) return;
  if (link_.body) {
    // A linked kinematic body keeps its velocity; with no body linked the value is stored even
    // when kinematic.
    if (isKinematic_) return;
    link_.body->setLinearVelocity(toBt(capSpeed(v)));
    // Bullet does not integrate a sleeping body, so without this the new velocity would have no
    // effect until something else woke it.
    link_.body->activate(true);
  } else {
    velocity_ = capSpeed(v);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  return link_.body ? fromBt(link_.body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
  if (refuse("angular velocity", w)) return;
  if (driven_) return;
  if (link_.body) {
    if (isKinematic_) return;
    link_.body->setAngularVelocity(toBt(capSpeed(w)));
    link_.body->activate(true);
  } else {
    angularVelocity_ = capSpeed(w);
  }
}

void Rigidbody::setMass(float m) {
  // Zero is refused too, because linearChange divides by the mass.
  if (!std::isfinite(m) || m <= 0.0f) {
    Log::Write("Rigidbody on " + gameObject().name() + ": refused mass " + std::to_string(m));
    return;
  }
  mass_ = m;
  settingsChanged();
}

void Rigidbody::setDrag(float d) {
  // A negative drag becomes 0; a non-finite one is ignored without a log line.
  if (std::isfinite(d)) drag_ = d < 0 ? 0 : d;
}
void Rigidbody::setAngularDrag(float d) {
  if (std::isfinite(d)) angularDrag_ = d < 0 ? 0 : d;
}
void Rigidbody::setUseGravity(bool on) {
  if (useGravity_ == on) return;
  useGravity_ = on;
  settingsChanged();
}
void Rigidbody::setIsKinematic(bool on) {
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  settingsChanged();
}
void Rigidbody::setConstraints(int flags) {
  // Bits outside kFreezeAll are dropped.
  constraints_ = flags & kFreezeAll;
  settingsChanged();
}
void Rigidbody::setFreezeRotation(bool on) {
  // Turning it off clears all the rotation bits, including one set singly through setConstraints;
  // the other flags stay.
  setConstraints(on ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation));
}
void Rigidbody::setCenterOfMass(const Vector3& local) {
  if (refuse("centre of mass", local)) return;
  centerOfMass_ = local;
  settingsChanged();
}

Vector3 Rigidbody::worldCenterOfMass() const { return transform().TransformPoint(centerOfMass_); }

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::setPosition(const Vector3& p) {
  if (refuse("position", p)) return;
  // The transform must be set before the teleport: PhysicsWorld::Teleport hands on only the body,
  // not the pose passed here.
  transform().setPosition(p);
  if (link_.world) link_.world->Teleport(*this, p, transform().rotation());
}

void Rigidbody::setRotation(const Quaternion& q) {
  if (refuse("rotation", Vector3(q.x, q.y, q.z)) || !std::isfinite(q.w)) return;
  transform().setRotation(q.normalized());
  if (link_.world) link_.world->Teleport(*this, transform().position(), transform().rotation());
}

// Forces are turned into a velocity change now, as one fixed step of the
// force would give; the integration that follows is the same.
void Rigidbody::applyLinear(const Vector3& dv, const Vector3* atPoint) {
  if (simulatedKinematic()) return;
  // Finite input can still overflow on the way here: an impulse of 1e30 on a mass of 1e-10 gives
  // 1e40, which is infinite as a float.
  if (refuse("force", dv)) return;
  if (!link_.body) {
    velocity_ = capSpeed(velocity_ + dv);
    return;
  }
  btRigidBody& b = *link_.body;
  // The factor scales each axis: (1, 0, 1) turns a change of (2, 3, 4) into (2, 0, 4).
  const Vector3 lin = mulV(dv, b.getLinearFactor());
  b.setLinearVelocity(toBt(capSpeed(velocity() + lin)));
  if (atPoint) {
    // Torque of the push about the centre of mass: r x (m dv).
    const Vector3 r = *atPoint - worldCenterOfMass();
    // With r = (0, 1, 0), dv = (1, 0, 0) and mass 2, the result is (0, 0, -2).
    const btVector3 torqueImpulse = toBt(Vector3::Cross(r, dv * mass_));
    applyAngular(fromBt(b.getInvInertiaTensorWorld() * torqueImpulse));
  }
  b.activate(true);
}

void Rigidbody::applyAngular(const Vector3& dw) {
  if (simulatedKinematic()) return;
  if (refuse("torque", dw)) return;
  if (!link_.body) {
    angularVelocity_ = capSpeed(angularVelocity_ + dw);
    return;
  }
  btRigidBody& b = *link_.body;
  b.setAngularVelocity(toBt(capSpeed(angularVelocity() + mulV(dw, b.getAngularFactor()))));
  b.activate(true);
}

namespace {
// Velocity change of a force in the given mode over one fixed step.
Vector3 linearChange(const Vector3& f, ForceMode mode, float mass) {
  // With a step of 0.02 and a mass of 2, a value of 10 along an axis gives 0.1 as Force, 0.2 as
  // Acceleration, 5 as Impulse and 10 as VelocityChange.
  const float dt = World::Get().clock().fixedDeltaTime;
  switch (mode) {
    case ForceMode::Force: return f * (dt / mass);
    case ForceMode::Acceleration: return f * dt;
    case ForceMode::Impulse: return f / mass;
    case ForceMode::VelocityChange: return f;
  }
  return {};
}
}  // namespace

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (refuse("force", force)) return;
  applyLinear(linearChange(force, mode, mass_), nullptr);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (refuse("force", force) || refuse("force position", position)) return;
  applyLinear(linearChange(force, mode, mass_), &position);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (refuse("torque", torque)) return;
  const float dt = World::Get().clock().fixedDeltaTime;
  // These two modes act over a whole step, so they are multiplied by its length; the other two
  // apply in full at once.
  const bool scaled = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  const Vector3 t = scaled ? torque * dt : torque;
  // Force and impulse go through the inertia; acceleration and velocity change do not.
  if ((mode == ForceMode::Force || mode == ForceMode::Impulse) && link_.body)
    applyAngular(fromBt(link_.body->getInvInertiaTensorWorld() * toBt(t)));
  else
    applyAngular(mode == ForceMode::Force || mode == ForceMode::Impulse ? t / mass_ : t);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  AddTorque(transform().TransformDirection(torque), mode);
}

bool Rigidbody::IsSleeping() const {
  // A body that Bullet has only marked as wanting to sleep still counts as awake.
  return link_.body && link_.body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (!link_.body || simulatedKinematic()) return;
  link_.body->setLinearVelocity(btVector3(0, 0, 0));
  link_.body->setAngularVelocity(btVector3(0, 0, 0));
  link_.body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::BeginDrive() {
  if (driven_) return;
  // Must be read before driven_ is set, since velocity() would then return driveVelocity_ itself.
  driveVelocity_ = velocity();
  driven_ = true;
  settingsChanged();
}

void Rigidbody::EndDrive() {
  if (!driven_) return;
  driven_ = false;
  settingsChanged();
  // A kinematic body does not take over the drive velocity; any other carries on at the speed the
  // drive ended with.
  if (isKinematic_) return;
  if (link_.body) {
    link_.body->setLinearVelocity(toBt(driveVelocity_));
    link_.body->activate(true);
  } else {
    velocity_ = driveVelocity_;
  }
}

void Rigidbody::WakeUp() {
  if (link_.body) link_.body->activate(true);
}

}  // namespace eng
