#pragma once
// The runner's controller, on the object tagged "PlayerAni_Con". It turns
// requests (arrow keys, swipes, turn controls, the turn point) into the
// runner's jump, slide, lane changes and corner turns, and owns the run-state
// flags the pickups, hazards and run ends read.
// - Start: the run-state flags, the stumble memory, the lap count, the lane
//   flags and the corner state go back to a run's start.
// - Key poll, every frame while enabled: "up" jump, "down" slide, "left" and
//   "right" lane changes, repeated every frame a key is held. Disabling stops
//   only the poll: swipes, triggers and buttons still act.
// - Jump: climb 0.24 s (0.4 s with shoes) at 20, climb stop 0.27 s later,
//   action animation and short capsule until 0.75 s (0.9 s). The body comes
//   down by its rigid body's gravity. Refused while flying or dead.
// - Slide: lying capsule and a downward force at once, standing capsule
//   0.53 s later; it cancels a pending "Jumpend" only. Refused like a jump.
// - Lane change: starts the side mover at -25 or 25 when a lane flag allows;
//   the next lane trigger stops and snaps it.
// - Corner turn controls (MoveLeft, MoveRight): in an open corner they queue
//   the turn, which the turn point carries out (at once while the runner is
//   inside the turn point); outside a corner the first is a stumble (drift
//   for 1 s, chaser behind, memory for 8 s), the second within the memory a
//   fall that ends the run through the failed dialog 1 s later.
// - StopAll is the one stop of every Part that takes the runner over: it
//   first finishes the shape steps of a pending slide and jump end, then
//   stops the jump, slide and fail routines. A stumble's drift stop and
//   memory clear go on.
// - Race buttons (SwatControllertestRace.cpp): the run button sets the
//   speed of the player's dog and its cage to 21.5 while held, 5 when let
//   go; a nitro press with the run button held boosts to 23.5 (21.5 again
//   when the nitro button is let go) and starts its own "DogNitrooff": 2 s
//   later 21.5 with the run button held, else 13, and the nitro button swapped
//   for its cooling look, which "DogNitrobtntrue" swaps back 8 s after that.
// All waits are in scaled seconds.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class SwatControllertest : public eng::Component {
  ENG_COMPONENT(SwatControllertest)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> Swat, Robot1, Robot2, jumpbtn1, jumpbtn2, Charshadow, layDowncam, MainCam, Enemy;
  eng::Ref<eng::GameObject> robotPanel, PlayerCoin, subwayui, cage, nitrobtn1, nitrobtn2;
  float TurnSpeed = 0;
  float moveLeftcount = 0, moveRightcount = 0;

  // Program statics.
  static inline eng::Static<bool> IsEnemynear{false};
  static inline eng::Static<bool> moveLEFT{false}, moveRIGHT{false};
  // The runner's heading in degrees: 0, -90, 180 or 90.
  static inline eng::Static<float> yRotation{0.0f};
  static inline eng::Static<float> CharYpos{0.0f};
  static inline eng::Static<bool> ControlyPos{false};
  static inline eng::Static<bool> Iscrouch{false};
  static inline eng::Static<bool> IsFlyjet{false}, IsShoes{false}, Isjump{false}, Islaydown{false};
  static inline eng::Static<bool> IsatRamp{false}, FiveHcoins{false}, TenHcoins{false}, DogRun{false};

  void Start() override;
  void Update() override;

  // Operations.
  void jump();
  void Crouchdown();
  void MoveLeft1();
  void MoveRight1();
  void MoveLeft();
  void MoveRight();
  void MoveleftUp();
  void Crouchup();
  void Crouchwalk();
  void falldown();

  // Race buttons.
  void DogRunnpress();
  void DogRunnRelease();
  void Nitrodogpress();
  void NitrodogRelease();

  // Stops the controller's routines for a Part that takes the runner over
  // (see above). Callers disable the component themselves.
  void StopAll();
  // The corner failure: score stopped, runner stopped and fallen flat, and
  // "MissionFailed" started.
  void FallFlat();

  // Routines, started by name.
  eng::Routine Robot_jumpscriptoff();
  eng::Routine Robot_jumpscriptoff2();
  eng::Routine downoff();
  eng::Routine Jumpend();
  eng::Routine Jumpend2();
  eng::Routine layDownEnd();
  eng::Routine MissionFailed();
  eng::Routine LeftRightOff();
  eng::Routine Enemynearfalse();
  eng::Routine DogNitrooff();
  eng::Routine DogNitrobtntrue();

 private:
  void jumpWith(const char* climbEnd, const char* animationEnd);
  void actionAnimation(const char* state);
  void runAnimationBack();
  void climbStop();
  void climbEnd();
  eng::Routine climbEndAfter(double seconds);
  eng::Routine jumpEndAfter(double seconds, int& pending);
  void jumpEndShape();
  void layDownEndShape();
  void laneChange(float turnSpeed);
  // One corner control: a turn in an open corner, else a stumble or a fall.
  void cornerControl(bool left);
  void turn(bool left);
  void stumble(float drift);
  // The speed of the player's dog and of `cage`.
  void setRaceSpeed(float speed);

  // Pending shape steps, for StopAll.
  int pendingClimbEnd_ = 0;
  int pendingJumpend_ = 0;
  int pendingJumpend2_ = 0;
  int pendingLayDown_ = 0;
};
