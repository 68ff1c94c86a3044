/*
 * Drives the robot's running, flight, jumps, blows and its change to a car and back. Update turns
 * input into the state fields v, fly, aim and isMoving, and FixedUpdate reads them to set animator
 * parameters and move the body. Longer actions run as routines that wait between steps and switch
 * between two animators: `anim` on this object for locomotion and `Child` on the robot for blows
 * and changes. A ring of deadlines served by one routine raises walkSpeed some time after a run
 * press. Awake must come first, as it fetches the components and parameter ids the rest relies on.
 */
#include "player/ThirdPersonPlayerControl.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Deadline.h"
#include "engine/time/Time.h"
#include "player/PlayerPosition_qx08.h"
#include "player/ThirdPersonOrbitCam.h"

using eng::Vector3;

const eng::ClassInfo& ThirdPersonPlayerControl::StaticClass() {
  using T = ThirdPersonPlayerControl;
  // Each entry pairs a text name with a method; the string is separate from the C++ name, so
  // renaming a method leaves the name it is listed under unchanged. The table is built on the
  // first call and shared afterwards.
  static const eng::ClassInfo info("ThirdPersonPlayerControl",
                                   {
                                       eng::Op("moveForward_Down", &T::moveForward_Down),
                                       eng::Op("moveForward_Up", &T::moveForward_Up),
                                       eng::Op("moveBackward_Down", &T::moveBackward_Down),
                                       eng::Op("moveBackward_Up", &T::moveBackward_Up),
                                       eng::Op("FirstChange", &T::FirstChange),
                                       eng::Op("SecondChange", &T::SecondChange),
                                       eng::Op("Attack", &T::Attack),
                                       eng::Op("Kick", &T::Kick),
                                       eng::Op("Transformation", &T::Transformation),
                                       eng::Op("AttackStop", &T::AttackStop),
                                       eng::Op("KickStop", &T::KickStop),
                                       eng::Op("TransformationStop", &T::TransformationStop),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
constexpr double kPaceDelay = 1.5;

// Runs f when the routine frame that holds it goes away (ended or dropped).
template <class F>
struct OnExit {
  F f;
  ~OnExit() { f(); }
};
// Deduces F from the lambda in `OnExit done{...}`, whose type cannot be written out.
template <class F>
OnExit(F) -> OnExit<F>;

eng::Animator& animatorOf(const eng::Ref<eng::GameObject>& o) {
  return eng::Require(o->GetComponent<eng::Animator>(), "no animator on the robot object");
}
void setCapsule(const eng::Ref<eng::GameObject>& o, bool on) {
  eng::Require(o->GetComponent<eng::CapsuleCollider>(), "no capsule collider on the limb").setEnabled(on);
}
}  // namespace

void ThirdPersonPlayerControl::Awake() {
  anim = GetComponent<eng::Animator>();
  rb = GetComponent<eng::Rigidbody>();
  cameraTransform = &eng::Require(eng::GameObject::FindWithTag("MainCamera"), "no main camera").transform();
  // The ids are hashed once so that the physics step can pass integers instead of looking names up
  // by string.
  speedFloat = eng::Animator::StringToHash("Speed");
  jumpBool = eng::Animator::StringToHash("Jump");
  hFloat = eng::Animator::StringToHash("H");
  vFloat = eng::Animator::StringToHash("V");
  aimBool = eng::Animator::StringToHash("Aim");
  flyBool = eng::Animator::StringToHash("Fly");
  groundedBool = eng::Animator::StringToHash("Grounded");
  // Half the height of the collider's bounds, which is the distance from its middle to its
  // underside; the ground ray in FixedUpdate is measured from it.
  distToGround = eng::Require(GetComponent<eng::Collider>(), "no collider on the player").bounds().extents.y;
}

void ThirdPersonPlayerControl::Update() {
  // Child is empty until the first Update. Attack, Transformation and both change sequences use it
  // as they find it, so they need this line to have run.
  Child = &animatorOf(Robot);
  moveForward_Down();
  if (eng::Input::GetButtonDown("Fly")) fly = !fly;
  aim = eng::Input::GetButton("Aim");
  // 0.1f widens to about 0.1000000015, which is above the double 0.1; compared with 0.1f instead,
  // a run press would not count as moving. The line must follow the run press, which sets v.
  isMoving = std::abs(static_cast<double>(v)) > 0.1;
}

// ---- running ----------------------------------------------------------------

void ThirdPersonPlayerControl::moveForward_Down() {
  v = 0.1f;
  eng::Log::Write("forward");
  animatorOf(Robot).Play("running_inPlace");
  walkSpeed = 0.35f;
  // A press at 10 s queues the deadline 11.5 s. The timer has to be queued before the routine
  // starts, because paceTimers ends at once on an empty queue.
  pushPaceTimer(eng::DeadlineMetAt(eng::Time::time(), kPaceDelay));
  // One routine serves all timers, so a press while it runs only adds an entry. The routine raises
  // paceRunning_ itself before its first wait, and the next line depends on that.
  if (!paceRunning_) StartCoroutine(paceTimers());
  if (!paceRunning_) paceCount_ = 0;  // no routine could start here: the timer is dropped, as a routine would be
  IsRunning = true;
}

void ThirdPersonPlayerControl::moveForward_Up() {
  v = 0.0f;
  isMoving = false;
  animatorOf(Robot).Play("idle");
  walkSpeed = 0.3f;
  IsRunning = false;
}

void ThirdPersonPlayerControl::moveBackward_Down() {
  v = -0.1f;
  eng::Log::Write("back");
}

void ThirdPersonPlayerControl::moveBackward_Up() {
  v = 0.0f;
  isMoving = false;
}

void ThirdPersonPlayerControl::pushPaceTimer(double due) {
  // Also true for the empty vector (0 entries, size 0), so the first push allocates before any
  // modulo by the size, which would otherwise divide by zero.
  if (paceCount_ == paceDue_.size()) {
    std::vector<double> grown;
    // With a press every frame at 60 frames per second about 90 timers of 1.5 s are pending, which
    // fits in the first 128 slots.
    grown.reserve(paceDue_.empty() ? 128 : paceDue_.size() * 2);
    // Copies the entries oldest first, so a wrapped ring is straightened: with 128 slots and the
    // head at 5, old slot 5 lands in 0 and old slot 4 in 127. That is why the head can return to
    // 0.
    for (size_t i = 0; i < paceCount_; ++i) grown.push_back(paceDue_[(paceHead_ + i) % paceDue_.size()]);
    // size() serves as the ring's length, so the reserved room must become real elements before
    // slots are written by index.
    grown.resize(grown.capacity());
    paceDue_ = std::move(grown);
    paceHead_ = 0;
  }
  // The write wraps past the end: with 128 slots, head 120 and 10 entries, the new one goes to
  // slot 2.
  paceDue_[(paceHead_ + paceCount_) % paceDue_.size()] = due;
  ++paceCount_;
}

eng::Routine ThirdPersonPlayerControl::paceTimers() {
  paceRunning_ = true;
  // Runs however the routine goes away. If paceRunning_ stayed set after a drop, no later press
  // would start a new routine and the queue would only grow. The head may stay where it is, since
  // the ring works from any slot.
  OnExit done{[this] {
    paceRunning_ = false;
    paceCount_ = 0;
  }};
  while (paceCount_ > 0) {
    co_await eng::NextFrame();
    const double now = eng::Time::time();
    bool ended = false;
    // Each deadline is the current game time plus the same delay, so the queue is in order and the
    // loop can stop at the first one not yet met.
    while (paceCount_ > 0 && now >= paceDue_[paceHead_]) {
      paceHead_ = (paceHead_ + 1) % paceDue_.size();
      --paceCount_;
      ended = true;
    }
    // Several timers ending in one frame set the pace once. This overwrites the 0.35 that the
    // frame's run press wrote earlier.
    if (ended) walkSpeed = 0.5f;
  }
}

// ---- physics step -----------------------------------------------------------

void ThirdPersonPlayerControl::FixedUpdate() {
  anim->SetBool(aimBool, false);
  anim->SetFloat(hFloat, 0.0f);
  anim->SetFloat(vFloat, v);
  anim->SetBool(flyBool, fly);
  rb->setUseGravity(!fly);
  // The ray reaches 0.1 beyond the collider's underside, so small gaps still count as standing: a
  // half height of 1 gives a ray of 1.1.
  anim->SetBool(groundedBool, eng::Physics::Raycast(transform().position(), Vector3::down(), distToGround + 0.1f));
  // Flight replaces walking and jumping altogether, so the jump cooldown does not run down in the
  // air.
  if (fly) {
    FlyManagement();
  } else {
    MovementManagement();
    JumpManagement();
  }
}

Vector3 ThirdPersonPlayerControl::Rotating() {
  Vector3 forward = cameraTransform->TransformDirection(Vector3::forward());
  // Height is removed before normalizing, so a tilted camera does not shorten the heading: (0,
  // -0.6, 0.8) becomes (0, 0, 0.8) and then (0, 0, 1).
  if (!fly) forward.y = 0.0f;
  forward = forward.normalized();
  // v gives both sign and length: 0.1 yields a vector 0.1 long along the camera's view, -0.1 the
  // same length the opposite way, and 0 the zero vector that the next test excludes.
  const Vector3 targetDirection = forward * v;
  const float t = turnSmoothing * eng::Time::deltaTime();
  if (isMoving && targetDirection != Vector3::zero()) {
    eng::Quaternion targetRotation = eng::Quaternion::LookRotation(targetDirection, Vector3::up());
    // Tips the body a quarter turn about its own x axis, so that its up axis lies along the flight
    // heading.
    if (fly) targetRotation = targetRotation * eng::Quaternion::Euler(90.0f, 0.0f, 0.0f);
    rb->setRotation(eng::Quaternion::Slerp(rb->rotation(), targetRotation, t));
    // The last heading is kept after movement stops, so the levelling turn below goes on with no
    // input.
    lastDirection = targetDirection;
  }
  // |v| never reaches 0.9, so the levelling turn always follows.
  if (lastDirection != Vector3::zero()) {
    const Vector3 level(lastDirection.x, 0.0f, lastDirection.z);
    rb->setRotation(eng::Quaternion::Slerp(rb->rotation(), eng::Quaternion::LookRotation(level, Vector3::up()), t));
  }
  return targetDirection;
}

void ThirdPersonPlayerControl::FlyManagement() {
  const Vector3 direction = Rotating();
  // With v at 0.1 and flySpeed at 4 the force is 0.1 * 4 * 100 = 40.
  rb->AddForce(direction * flySpeed * 100.0f);
}

void ThirdPersonPlayerControl::MovementManagement() {
  // Called for the turn it applies to the body; the returned direction is not used on foot.
  Rotating();
  if (isMoving) {
    speed = walkSpeed;
    // The animator's speed eases in over speedDampTime, while the stop below is written undamped
    // and takes effect at once.
    anim->SetFloat(speedFloat, speed, speedDampTime, eng::Time::deltaTime());
  } else {
    speed = 0.0f;
    anim->SetFloat(speedFloat, 0.0f);
  }
  rb->AddForce(Vector3::forward() * speed);
}

void ThirdPersonPlayerControl::JumpManagement() {
  // The jump flag is cleared before the button is tested, so one raised in this step survives
  // until the next. A jump at height 5 stays below the limit of 10, so its cooldown already counts
  // down while the robot rises.
  if (rb->velocity().y < 10.0f) {
    anim->SetBool(jumpBool, false);
    if (timeToNextJump > 0.0f) timeToNextJump -= eng::Time::deltaTime();
  }
  if (eng::Input::GetButtonDown("Jump")) {
    anim->SetBool(jumpBool, true);
    // Uses the speed MovementManagement has just set, so that call must come first. The animator
    // flag above is raised even when this test refuses the jump.
    if (speed > 0.0f && timeToNextJump <= 0.0f && !aim) {
      rb->setVelocity({0.0f, jumpHeight, 0.0f});
      timeToNextJump = jumpCooldown;
    }
  }
}

// ---- transformation ---------------------------------------------------------

void ThirdPersonPlayerControl::setCameraOffsetZ(float z) {
  eng::GameObject& cam = eng::Require(eng::GameObject::FindWithTag("MainCamera"), "no main camera");
  // Changes the camera's goal, not its position, so the view eases to the new distance.
  eng::Require(cam.GetComponent<ThirdPersonOrbitCam>(), "no orbit camera").camOffset.z = z;
}

void ThirdPersonPlayerControl::setCharCollider(bool on) { setCapsule(Char, on); }

void ThirdPersonPlayerControl::playOwn(const eng::AudioClip& clip) {
  eng::AudioSource& source = eng::Require(GetComponent<eng::AudioSource>(), "no audio source on the player");
  // The sounds for changes, attacks and kicks all share this one source, so a new one takes the
  // clip slot of the one before.
  source.clip = clip;
  source.loop = false;
  source.Play();
}

void ThirdPersonPlayerControl::FirstChange() {
  if (transforming_) return;
  StartCoroutine(firstChangeSequence());
}

eng::Routine ThirdPersonPlayerControl::firstChangeSequence() {
  transforming_ = true;
  // If the object's routines are dropped in the middle of a wait, this still clears the flag; left
  // set, it would block both changes from then on.
  OnExit done{[this] { transforming_ = false; }};
  PlayerPosition_qx08::isCar = true;
  // The locomotion animator is off while the robot's own animator plays the change, and comes back
  // on after the last wait.
  anim->setEnabled(false);
  Child->setEnabled(true);
  RobotPanel->SetActive(false);
  CarPanel->SetActive(true);
  // The other action flags go off before "Transformation" goes on, so the animator is not asked
  // for two actions at once.
  Child->SetBool("trans", false);
  Child->SetBool("ReverseTransformation", false);
  Child->SetBool("Kick", false);
  setCameraOffsetZ(-20.0f);
  Child->SetBool("Transformation", true);
  co_await eng::Wait(1.0);
  playOwn(TransformSound);
  co_await eng::Wait(2.0);
  eng::Log::Write("AnimDelay");
  particles->SetActive(true);
  co_await eng::Wait(1.5);
  anim->setEnabled(true);
  Child->SetBool("Transformation", false);
  // The models are swapped 1.5 s after the particles start, so the swap happens behind the effect.
  Robot->SetActive(false);
  Car->SetActive(true);
  setCharCollider(false);
  eng::Log::Write("Working button?");
  particles->SetActive(false);
}

void ThirdPersonPlayerControl::SecondChange() {
  if (transforming_) return;
  StartCoroutine(secondChangeSequence());
}

eng::Routine ThirdPersonPlayerControl::secondChangeSequence() {
  transforming_ = true;
  OnExit done{[this] { transforming_ = false; }};
  particles->SetActive(true);
  // The particles run alone first; the car flag, panels and models do not change until this wait
  // is over.
  co_await eng::Wait(1.5);
  PlayerPosition_qx08::isCar = false;
  anim->setEnabled(false);
  Child->setEnabled(true);
  Car->SetActive(false);
  CarPanel->SetActive(false);
  Robot->SetActive(true);
  RobotPanel->SetActive(true);
  Child->SetBool("trans", false);
  Child->SetBool("Transformation", false);
  Child->SetBool("Kick", false);
  Child->SetBool("ReverseTransformation", true);
  setCharCollider(true);
  playOwn(TransformSound);
  co_await eng::Wait(4.0);
  anim->setEnabled(true);
  Child->SetBool("ReverseTransformation", false);
  setCameraOffsetZ(-12.9f);
  setCharCollider(true);
  particles->SetActive(false);
}

// ---- blows ------------------------------------------------------------------

void ThirdPersonPlayerControl::Attack() {
  Child->SetBool("ReverseTransformation", false);
  Child->SetBool("Transformation", false);
  Child->SetBool("Kick", false);
  eng::Log::Write("Attack");
  anim->setEnabled(false);
  Child->setEnabled(true);
  Child->SetBool("trans", true);
  // The limb capsules are on only for the length of the blow; attackEnd switches them off again
  // along with "trans", and brings the locomotion animator back.
  setCapsule(RobotAttack1, true);
  setCapsule(RobotAttack2, true);
  playOwn(AttackSound);
  StartCoroutine(attackEnd());
}

eng::Routine ThirdPersonPlayerControl::attackEnd() {
  co_await eng::Wait(2.0);
  Child->SetBool("trans", false);
  setCapsule(RobotAttack1, false);
  setCapsule(RobotAttack2, false);
  anim->setEnabled(true);
  setCharCollider(true);
}

void ThirdPersonPlayerControl::Kick() {
  // Fetches the animator itself, so a kick does not depend on an earlier Update.
  Child = &animatorOf(Robot);
  Child->SetBool("ReverseTransformation", false);
  Child->SetBool("Transformation", false);
  Child->SetBool("trans", false);
  eng::Log::Write("Kick");
  anim->setEnabled(false);
  Child->setEnabled(true);
  Child->SetBool("Kick", true);
  setCapsule(RobotKick, true);
  playOwn(KickSound);
  StartCoroutine(kickEnd());
}

eng::Routine ThirdPersonPlayerControl::kickEnd() {
  // The kick's flag and capsule last 0.6 s, against 2 s for an attack.
  co_await eng::Wait(0.6);
  Child->SetBool("Kick", false);
  setCapsule(RobotKick, false);
  anim->setEnabled(true);
  setCharCollider(true);
}

void ThirdPersonPlayerControl::Transformation() {
  eng::Log::Write("Transformation");
  anim->setEnabled(false);
  Child->setEnabled(true);
  // Nothing here times out: the flag stays on and `anim` stays off until a blow or a change
  // sequence sets them otherwise.
  Child->SetBool("Transformation", true);
}

// These three only log. Blows end through the waits in attackEnd and kickEnd, not through a button
// release.
void ThirdPersonPlayerControl::AttackStop() { eng::Log::Write("Stop the Attack"); }
void ThirdPersonPlayerControl::KickStop() { eng::Log::Write("Stop the Kick"); }
void ThirdPersonPlayerControl::TransformationStop() { eng::Log::Write("Stop the Transformation"); }
