#pragma once
// The player's robot on foot, on the player object "char_shadow" (tag
// "Player", with a rigid body, a collider, the locomotion animator and an
// audio source).
//
// Every frame: re-reads the robot animator `Child` from `Robot`, performs the
// run press (so the robot runs whenever the component is enabled and a
// release or backward press lasts until the next frame), toggles flight on
// "Fly" pressed, reads "Aim" held, and sets isMoving = |v| > 0.1 tested in
// double precision (0.1f and -0.1f both count).
//
// The run press sets the pace to 0.35 and starts a 1.5 s pace timer that
// sets 0.5 when it ends (in the routine pass, before the next physics step);
// the timers are a queue of deadlines served by one routine, so they end when
// the engine's waits would and are dropped with the object's routines.
//
// Every physics step: writes the locomotion parameters, gravity on exactly
// when not flying, the ground ray, then the flight step or the walk and jump
// steps. The heading follows the camera (levelled unless flying); the walk
// force is `speed` along world +Z whatever way the robot faces; the flight
// force is heading x flySpeed x 100. A jump needs speed > 0, no cooldown left
// and "Aim" up; it replaces the whole velocity with (0, jumpHeight, 0).
//
// Transformation sequences, times from the press:
// - FirstChange (robot to car): 0 s car flag, panels, camera offset z -20,
//   "Transformation" on; 1 s sound; 3 s particles; 4.5 s car form shown.
// - SecondChange (car to robot): 0 s particles; 1.5 s robot form and panels
//   back, "ReverseTransformation" on, sound; 5.5 s camera offset z -12.9,
//   particles off.
// A FirstChange or SecondChange press while either sequence runs (from its
// press to its last step) is ignored. Attack (2 s), Kick (0.6 s) and
// Transformation are not guarded: each press runs its own chain.
#include <cstddef>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class ThirdPersonPlayerControl : public eng::Component {
  ENG_COMPONENT(ThirdPersonPlayerControl)
 public:
  // Scene-editor fields.
  float walkSpeed = 0.15f;
  float flySpeed = 4.0f;
  float turnSmoothing = 3.0f;
  float speedDampTime = 0.1f;
  float jumpHeight = 5.0f;
  float jumpCooldown = 1.0f;
  eng::Ref<eng::GameObject> Robot, Car, Char;
  eng::Ref<eng::GameObject> RobotPanel, CarPanel;
  eng::Ref<eng::GameObject> particles;
  eng::Ref<eng::GameObject> RobotAttack1, RobotAttack2, RobotKick;
  eng::AudioClip TransformSound, KickSound, AttackSound;

  // True after a run press, false after a run release.
  static inline eng::Static<bool> IsRunning{false};

  // Run-time state.
  float v = 0.0f;
  bool isMoving = false;
  bool fly = false;
  bool aim = false;
  float speed = 0.0f;
  float timeToNextJump = 0.0f;
  eng::Vector3 lastDirection;
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::Rigidbody> rb;  // the player object's body, taken at wake-up
  eng::Ref<eng::Animator> Child;
  eng::Ref<eng::Transform> cameraTransform;
  float distToGround = 0.0f;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  // On-screen controls.
  void moveForward_Down();
  void moveForward_Up();
  void moveBackward_Down();
  void moveBackward_Up();
  void FirstChange();
  void SecondChange();
  void Attack();
  void Kick();
  void Transformation();
  void AttackStop();
  void KickStop();
  void TransformationStop();

  bool IsFlying() const { return fly; }
  // A FirstChange or SecondChange sequence is running.
  bool transforming() const { return transforming_; }

 private:
  eng::Vector3 Rotating();
  void FlyManagement();
  void MovementManagement();
  void JumpManagement();
  void setCameraOffsetZ(float z);
  void setCharCollider(bool on);
  void playOwn(const eng::AudioClip& clip);

  eng::Routine paceTimers();
  eng::Routine firstChangeSequence();
  eng::Routine secondChangeSequence();
  eng::Routine attackEnd();
  eng::Routine kickEnd();

  int speedFloat = 0, jumpBool = 0, hFloat = 0, vFloat = 0, aimBool = 0, flyBool = 0, groundedBool = 0;
  void pushPaceTimer(double due);

  // Pace timers as the game times they are met at, oldest first: a ring of paceCount_
  // entries from paceHead_. paceRunning_ while the routine serving it runs;
  // both flags clear when their routine ends or is dropped.
  std::vector<double> paceDue_;
  size_t paceHead_ = 0;
  size_t paceCount_ = 0;
  bool paceRunning_ = false;
  bool transforming_ = false;
};
