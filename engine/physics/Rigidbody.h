#pragma once
// A simulated body over a Bullet rigid body. Colliders on this object and on
// children without a Rigidbody of their own form its compound shape.
//
// Choices:
// - Drag: each step, velocity *= max(0, 1 - drag * dt); the same for angular
//   velocity with angularDrag. Bullet's own damping is not used.
// - Centre of mass: local offset from the object's origin, (0,0,0) unless set.
// - A body moved by its transform (position, rotation, parent) is teleported
//   to the new pose before the next step and keeps its velocity. A kinematic
//   body follows its transform every step and is never moved by contacts.
// - Simulated poses of dynamic bodies are written back to their transforms
//   after each step. Interpolation is stored only (there is no renderer).
// - Non-finite values (and forces whose effect would not be finite) are
//   refused with a log line.
// - Speeds are capped at kMaxSpeed (10,000 units/s): a velocity set, a push
//   of any size or a simulation result never leaves a body faster, so a huge
//   push cannot overflow the world.
// - Driven (a navigation agent on the object owns its position): the body
//   is simulated as a kinematic one following its transform (it still meets
//   triggers and pushes dynamic bodies), reports the driver's velocity and
//   ignores velocity, force and sleep calls. Released, it is dynamic again
//   with the driver's last velocity.
// - Values set while the body is not in the world (inactive, not yet awake)
//   are kept and applied when it joins.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsLink.h"

namespace eng {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Bit flags; combine with |.
enum RigidbodyConstraints : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
  ENG_COMPONENT(Rigidbody)
 public:
  static constexpr float kMaxSpeed = 10000.0f;

  Vector3 velocity() const;
  void setVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second
  void setAngularVelocity(const Vector3& w);

  float mass() const { return mass_; }
  // Must be positive and finite.
  void setMass(float m);
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool on);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
  int constraints() const { return constraints_; }
  // Freezing an axis also drops the body's velocity along it, so the axis holds.
  void setConstraints(int flags);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) == kFreezeRotation; }
  void setFreezeRotation(bool on);

  // Local offset from the object's origin.
  const Vector3& centerOfMass() const { return centerOfMass_; }
  void setCenterOfMass(const Vector3& local);
  Vector3 worldCenterOfMass() const;

  // The body's pose; setting either teleports the body and its transform.
  Vector3 position() const;
  void setPosition(const Vector3& p);
  Quaternion rotation() const;
  void setRotation(const Quaternion& q);
  // Kinematic bodies: same as the setters (moved before the next step).
  void MovePosition(const Vector3& p) { setPosition(p); }
  void MoveRotation(const Quaternion& q) { setRotation(q); }

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  bool registered() const { return link_.linked(); }

  // Engine use: driving by a navigation agent (see the rules above).
  void BeginDrive();
  void SetDriveVelocity(const Vector3& v) { driveVelocity_ = capSpeed(v); }
  void EndDrive();
  bool driven() const { return driven_; }
  // Kinematic in the simulation: set kinematic, or driven.
  bool simulatedKinematic() const { return isKinematic_ || driven_; }

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsObjects;
  bool refuse(const char* what, const Vector3& v) const;
  void applyLinear(const Vector3& dv, const Vector3* atPoint);
  void applyAngular(const Vector3& dw);
  void settingsChanged();
  static Vector3 capSpeed(const Vector3& v) { return Vector3::ClampMagnitude(v, kMaxSpeed); }

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool driven_ = false;
  Vector3 driveVelocity_;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  int constraints_ = kConstraintsNone;
  Vector3 centerOfMass_;
  // Used while not in the world.
  Vector3 velocity_;
  Vector3 angularVelocity_;
  PhysicsLink link_;
};

}  // namespace eng
