/*
 * Turns jump, slide, lane and corner requests into changes of animators, capsules and movers, and
 * uses timed routines to end the jump, the slide and the stumble. A request method sets the new
 * shape at once and starts its end routines by name; jumpEndShape and layDownEndShape put the
 * running shape back. Counters of waiting end steps let StopAll stop the routines and still apply
 * the shape they would have restored. Corner requests go through cornerControl, which picks a
 * turn, a stumble or a fall from static flags shared with the corner and hit classes.
 */
#include "modes/SwatControllertest.h"

#include <string>

#include "engine/core/RequireTagged.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "modes/Corner.h"
#include "modes/CoinsUpdate.h"
#include "modes/MissionCompleteTrue.h"
#include "modes/NumberText.h"
#include "modes/PlayerLeftRight.h"
#include "modes/PlayerMover.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/Playerhit.h"
#include "modes/RobotUP.h"
#include "modes/RunEnd.h"
#include "modes/cornertwo.h"
#include "player/ThirdPersonPlayerControl.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/SaveKeys.h"

using eng::GameObject;
using eng::Require;

namespace {
constexpr float kJumpClimbSpeed = 20.0f;
constexpr float kJumpHeight = 0.61f;
constexpr float kRunHeight = 0.7744414f;
constexpr float kStandHeight = 1.37f;
constexpr float kLaneSpeed = 25.0f;
constexpr float kStumbleDrift = 5.0f;
const eng::Vector3 kStandCenter{-0.18f, 0.55f, 0.05f};
const eng::Vector3 kLieCenter{-0.18f, 0.21f, 0.05f};
const eng::Vector3 kChaserBehind{-0.1630489f, -0.03396473f, -0.87f};

// The routines a take-over stops; the stumble's two ends go on.
constexpr const char* kStoppedByTakeOver[] = {"Robot_jumpscriptoff", "Robot_jumpscriptoff2", "downoff", "Jumpend",
                                              "Jumpend2", "layDownEnd", "MissionFailed"};

template <class T>
T& on(const GameObject& o) {
  return Require(o.GetComponent<T>(), "a runner component is missing");
}
// Searches Robot1 and then its parents, whereas on() looks only at the object it is given.
template <class T>
T& fromRobot1(const eng::Ref<GameObject>& robot1) {
  return Require(robot1->GetComponentInParent<T>(), "nothing on Robot1 or above it");
}
}  // namespace

const eng::ClassInfo& SwatControllertest::StaticClass() {
  using S = SwatControllertest;
  // Built once, on the first call. The strings given to StartCoroutine and StopCoroutine in this
  // class match names in this table, so renaming a routine means changing both places.
  static const eng::ClassInfo info("SwatControllertest",
                                   {
                                       eng::Op("jump", &S::jump),
                                       eng::Op("Crouchdown", &S::Crouchdown),
                                       eng::Op("MoveLeft1", &S::MoveLeft1),
                                       eng::Op("MoveRight1", &S::MoveRight1),
                                       eng::Op("MoveLeft", &S::MoveLeft),
                                       eng::Op("MoveRight", &S::MoveRight),
                                       eng::Op("MoveleftUp", &S::MoveleftUp),
                                       eng::Op("Crouchup", &S::Crouchup),
                                       eng::Op("Crouchwalk", &S::Crouchwalk),
                                       eng::Op("falldown", &S::falldown),
                                       eng::Op("Robot_jumpscriptoff", &S::Robot_jumpscriptoff),
                                       eng::Op("Robot_jumpscriptoff2", &S::Robot_jumpscriptoff2),
                                       eng::Op("downoff", &S::downoff),
                                       eng::Op("Jumpend", &S::Jumpend),
                                       eng::Op("Jumpend2", &S::Jumpend2),
                                       eng::Op("layDownEnd", &S::layDownEnd),
                                       eng::Op("MissionFailed", &S::MissionFailed),
                                       eng::Op("LeftRightOff", &S::LeftRightOff),
                                       eng::Op("Enemynearfalse", &S::Enemynearfalse),
                                       eng::Op("DogRunnpress", &S::DogRunnpress),
                                       eng::Op("DogRunnRelease", &S::DogRunnRelease),
                                       eng::Op("Nitrodogpress", &S::Nitrodogpress),
                                       eng::Op("NitrodogRelease", &S::NitrodogRelease),
                                       eng::Op("DogNitrooff", &S::DogNitrooff),
                                       eng::Op("DogNitrobtntrue", &S::DogNitrobtntrue),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

void SwatControllertest::Start() {
  // With the memory left set, the first wrong corner request of the new run would be a fall
  // instead of a stumble.
  Playerhit::FirstStumble = false;
  // These flags are static and outlive the controller object, so they need resetting by hand. A
  // leftover IsFlyjet, for example, would make jump and Crouchdown refuse every request.
  for (eng::Static<bool>* flag : {&IsFlyjet, &Islaydown, &Isjump, &IsShoes, &IsatRamp, &FiveHcoins, &TenHcoins, &DogRun})
    *flag = false;
  MissionCompleteTrue::Lapno = 0;
  // A stale lane or corner flag would let the side mover carry the runner off the track.
  PlayerPosDetecter::ResetLanes();
  Corner::AtCorner = false;
  cornertwo::AtTurnPoint = false;
  // Drops a turn that was queued in an open corner but not carried out before the last run ended.
  moveLEFT = false;
  moveRIGHT = false;
  if (eng::Application::isAndroid() && subwayui) subwayui->SetActive(false);
}

void SwatControllertest::Update() {
  // The four tests are independent: with "up" and "down" both held, the jump runs first and the
  // slide then replaces its animation.
  if (eng::Input::GetKey("up")) jump();
  if (eng::Input::GetKey("down")) Crouchdown();
  if (eng::Input::GetKey("left")) MoveLeft1();
  if (eng::Input::GetKey("right")) MoveRight1();
}

// Jump and slide.

void SwatControllertest::actionAnimation(const char* state) {
  on<eng::Animator>(*Robot1).setEnabled(false);
  eng::Animator& action = on<eng::Animator>(*Robot2);
  action.setEnabled(true);
  action.Play(state, -1, 0.0f);
}

void SwatControllertest::runAnimationBack() {
  on<eng::Animator>(*Robot1).setEnabled(true);
  on<eng::Animator>(*Robot2).setEnabled(false);
}

// Called by downoff, 0.27 s after climbEnd has already disabled the climb. It disables it again
// and puts the speed back to the value a jump uses.
void SwatControllertest::climbStop() {
  RobotUP& climb = on<RobotUP>(eng::RequireTagged("Player"));
  climb.setEnabled(false);
  climb.speed = kJumpClimbSpeed;
}

void SwatControllertest::jump() {
  if (IsShoes)
    jumpWith("Robot_jumpscriptoff2", "Jumpend2");
  else
    jumpWith("Robot_jumpscriptoff", "Jumpend");
}

void SwatControllertest::jumpWith(const char* climbEnd, const char* animationEnd) {
  // Tested before anything changes, so a refused jump leaves the animation, capsule and routines
  // as they were.
  if (IsFlyjet || Playerhit::IsDeath) return;
  Isjump = true;
  actionAnimation("Jumping");
  fromRobot1<RobotUP>(Robot1).setEnabled(true);
  on<RobotUP>(eng::RequireTagged("Player")).speed = kJumpClimbSpeed;
  fromRobot1<eng::CapsuleCollider>(Robot1).setHeight(kJumpHeight);
  // The climb ends well before the animation does: after 0.24 s against 0.75 s, or 0.4 s against
  // 0.9 s with shoes.
  StartCoroutine(climbEnd);
  PlayerCoin->SetActive(false);
  StartCoroutine(animationEnd);
}

// Isjump covers the climb only. In a plain jump it is false again from 0.24 s, although the action
// animation and short capsule last until 0.75 s.
void SwatControllertest::climbEnd() {
  on<RobotUP>(eng::RequireTagged("Player")).setEnabled(false);
  StartCoroutine("downoff");
  Isjump = false;
}

// Finds the capsule the same way as jumpWith, so the height is restored on the capsule that was
// shortened.
void SwatControllertest::jumpEndShape() {
  runAnimationBack();
  fromRobot1<eng::CapsuleCollider>(Robot1).setHeight(kRunHeight);
}

void SwatControllertest::layDownEndShape() {
  Islaydown = false;
  runAnimationBack();
  eng::CapsuleCollider& capsule = on<eng::CapsuleCollider>(*Charshadow);
  capsule.setCenter(kStandCenter);
  capsule.setHeight(kStandHeight);
  // Undoes the direction 2 set by Crouchdown; centre, height and direction have to return
  // together.
  capsule.setDirection(1);
}

eng::Routine SwatControllertest::climbEndAfter(double seconds) {
  // A count and not a flag, because a new jump does not stop the routines of an earlier one and
  // several can wait at once.
  ++pendingClimbEnd_;
  co_await eng::Wait(seconds);
  // Lowered before the step runs, so the count covers only steps that are still to come.
  --pendingClimbEnd_;
  climbEnd();
}

// The reference is held across the wait, so it must name something that lives as long as the
// routine; both callers pass a field of this object.
eng::Routine SwatControllertest::jumpEndAfter(double seconds, int& pending) {
  ++pending;
  co_await eng::Wait(seconds);
  --pending;
  jumpEndShape();
}

// Each length has its own routine name over a shared body, so it can be started and stopped by
// itself. Crouchdown relies on this to stop "Jumpend" alone.
eng::Routine SwatControllertest::Robot_jumpscriptoff() { return climbEndAfter(0.24); }
eng::Routine SwatControllertest::Robot_jumpscriptoff2() { return climbEndAfter(0.4); }
eng::Routine SwatControllertest::Jumpend() { return jumpEndAfter(0.75, pendingJumpend_); }
eng::Routine SwatControllertest::Jumpend2() { return jumpEndAfter(0.9, pendingJumpend2_); }

// Keeps no count for StopAll: the climb is already off when this starts, so stopping it early
// loses only the second disable and the speed reset.
eng::Routine SwatControllertest::downoff() {
  co_await eng::Wait(0.27);
  climbStop();
}

void SwatControllertest::Crouchdown() {
  if (IsFlyjet || Playerhit::IsDeath) return;
  Islaydown = true;
  // Without this stop, a slide begun 0.5 s into a plain jump would lose its animation at 0.75 s,
  // when jumpEndShape switches back to running, though the slide lasts until 1.03 s.
  StopCoroutine("Jumpend");
  // A stopped routine never reaches its own decrement. Left alone, the count would make StopAll
  // see a jump end that no longer exists.
  pendingJumpend_ = 0;
  actionAnimation("Lie Down");
  eng::CapsuleCollider& capsule = on<eng::CapsuleCollider>(*Charshadow);
  capsule.setCenter(kLieCenter);
  capsule.setDirection(2);
  capsule.setHeight(0.72f);
  // Pushes against this object's own up axis, so a slide requested in mid-jump brings the body
  // down sooner.
  on<eng::Rigidbody>(eng::RequireTagged("Player")).AddForce(transform().up() * -1000.0f, eng::ForceMode::Force);
  PlayerCoin->SetActive(false);
  StartCoroutine("layDownEnd");
}

eng::Routine SwatControllertest::layDownEnd() {
  ++pendingLayDown_;
  co_await eng::Wait(0.53);
  --pendingLayDown_;
  layDownEndShape();
}

void SwatControllertest::StopAll() {
  // The counts are read first, because the lines below stop the routines and set the counts to
  // zero.
  const bool layDown = pendingLayDown_ > 0;
  const bool jumpEnd = pendingJumpend_ + pendingJumpend2_ > 0;
  const bool climb = pendingClimbEnd_ > 0;
  for (const char* name : kStoppedByTakeOver) StopCoroutine(name);
  pendingLayDown_ = pendingJumpend_ = pendingJumpend2_ = pendingClimbEnd_ = 0;
  // Slide and jump end can both be pending, for instance when a jump with shoes is followed by a
  // slide, as Crouchdown leaves "Jumpend2" running. The jump's step then runs last.
  if (layDown) layDownEndShape();
  if (jumpEnd) jumpEndShape();
  // Calling climbEnd here would start a new "downoff" after the stop, so only the flag is cleared
  // and RobotUP is left as it is.
  if (climb) Isjump = false;
}

// Lane changes.

void SwatControllertest::laneChange(float turnSpeed) {
  PlayerLeftRight& side = on<PlayerLeftRight>(*Charshadow);
  side.setEnabled(true);
  side.TurnSpeed = turnSpeed;
}

// Needs the centre or right flag, meaning there is a lane further left; otherwise the request is
// dropped. MoveRight1 mirrors it.
void SwatControllertest::MoveLeft1() {
  if (PlayerPosDetecter::P_AtCenter || PlayerPosDetecter::P_AtRight) laneChange(-kLaneSpeed);
}

void SwatControllertest::MoveRight1() {
  if (PlayerPosDetecter::P_AtLeft || PlayerPosDetecter::P_AtCenter) laneChange(kLaneSpeed);
}

// Corners.

void SwatControllertest::MoveLeft() {
  eng::Log::Write("Left click" + modes::FloatText(moveLeftcount));
  cornerControl(true);
}

void SwatControllertest::MoveRight() {
  eng::Log::Write("Right click" + modes::FloatText(moveRightcount));
  cornerControl(false);
}

void SwatControllertest::cornerControl(bool left) {
  // Checked before the stumble memory, so a request in an open corner is never punished, even
  // shortly after a stumble.
  if (Corner::AtCorner) {
    // Outside the turn point only a flag is set, so pressing the same side twice still queues one
    // turn.
    if (cornertwo::AtTurnPoint)
      turn(left);
    else
      (left ? moveLEFT : moveRIGHT) = true;
    return;
  }
  // After a stumble at 0 s, a wrong request at 5 s ends in a fall, while one at 9 s is a new
  // stumble because Enemynearfalse cleared the memory at 8 s.
  if (Playerhit::FirstStumble) {
    FallFlat();
    return;
  }
  stumble(left ? -kStumbleDrift : kStumbleDrift);
}

void SwatControllertest::turn(bool left) {
  // Headings after 1 to 4 steps of the counter that turns; the other counter
  // takes 4 - steps (both 0 back at heading 0).
  static constexpr float kLeftHeadings[] = {-90.0f, 180.0f, 90.0f, 0.0f};
  static constexpr float kRightHeadings[] = {90.0f, 180.0f, -90.0f, 0.0f};
  float& steps = left ? moveLeftcount : moveRightcount;
  float& other = left ? moveRightcount : moveLeftcount;
  steps += 1.0f;
  const int n = static_cast<int>(steps);
  // The counters are public floats, so they may hold a fraction or a value out of range. This
  // keeps n - 1 within the four headings; the added step stays, but the heading does not change.
  if (static_cast<float>(n) != steps || n < 1 || n > 4) return;
  const float heading = (left ? kLeftHeadings : kRightHeadings)[n - 1];
  if (n == 4) steps = 0.0f;
  // Keeps the two counters describing one heading. From 0 and 0, a left turn gives left 1, right 3
  // and heading -90; a right turn then makes right 4, which yields heading 0 and both counters 0.
  other = static_cast<float>(n == 4 ? 0 : 4 - n);
  yRotation = heading;
  // Sets the absolute heading instead of adding 90 degrees, so rounding errors cannot build up
  // over many turns.
  Charshadow->transform().setRotation(eng::Quaternion::Euler({0.0f, heading, 0.0f}));
}

void SwatControllertest::stumble(float drift) {
  laneChange(drift);
  Enemy->transform().setLocalPosition(kChaserBehind);
  // The drift is ended by time, after 1 s, and does not wait for a lane trigger.
  StartCoroutine("LeftRightOff");
  Playerhit::FirstStumble = true;
  StartCoroutine("Enemynearfalse");
}

void SwatControllertest::FallFlat() {
  on<CoinsUpdate>(eng::RequireTagged("Score_update")).setEnabled(false);
  on<PlayerMover>(*Charshadow).setEnabled(false);
  eng::Rigidbody& body = on<eng::Rigidbody>(*Charshadow);
  // Removes the present motion; freezing position and rotation next keeps gravity and contacts
  // from moving the body during the fall.
  body.setVelocity(eng::Vector3::zero());
  body.setConstraints(eng::kFreezeAll);
  actionAnimation("fall_flat");
  StartCoroutine("MissionFailed");
}

void SwatControllertest::MoveleftUp() { on<PlayerLeftRight>(*Charshadow).setEnabled(false); }

eng::Routine SwatControllertest::LeftRightOff() {
  co_await eng::Wait(1.0);
  MoveleftUp();
}

eng::Routine SwatControllertest::Enemynearfalse() {
  co_await eng::Wait(8.0);
  Playerhit::FirstStumble = false;
}

eng::Routine SwatControllertest::MissionFailed() {
  co_await eng::Wait(1.0);
  eng::Log::Write("MissionFailed");
  robotPanel->SetActive(false);
  on<GameDialogs_qx08>(*MainCam).Dia_Failed();
  on<CoinsUpdate>(eng::RequireTagged("Score_update")).setEnabled(false);
  on<GameDialogs_qx08>(eng::RequireTagged("MainCamera")).Dia_Failed();
  // Saved once CoinsUpdate has been disabled.
  modes::SaveHighScore(on<CoinsUpdate>(eng::RequireTagged("Score_update")));
  Playerhit::FirstStumble = false;
}

// Animation operations without a caller in the game.

void SwatControllertest::Crouchup() {
  // Turns Robot1's animator back on before a state is played on it.
  runAnimationBack();
  on<eng::Animator>(*Robot1).Play(ThirdPersonPlayerControl::IsRunning ? "walking_inPlace" : "idle");
  eng::CapsuleCollider& capsule = on<eng::CapsuleCollider>(*Charshadow);
  // The centre is 0.61 high here, not the 0.55 that the end of a slide restores.
  capsule.setCenter({-0.18f, 0.61f, 0.05f});
  capsule.setHeight(kStandHeight);
  Iscrouch = false;
  eng::Log::Write("iscrouch=False");
}

void SwatControllertest::Crouchwalk() { on<eng::Animator>(*Swat).Play("crouched_walking_inPlace"); }

// Plays the running state on Swat and touches no collider or routine.
void SwatControllertest::falldown() { on<eng::Animator>(*Swat).Play("running_inPlace"); }
