#pragma once
// The tilt-steered vehicle. The accelerometer reading at Start counts as
// level. Every frame: the held forward / back buttons push along the
// vehicle's forward axis (back at half strength), a held nitro button burns
// one unit of NitroValue per frame for a strong push, and an empty store
// opens the nitro offer (while GameDialogs_qx08::NitroControler holds).
// Every physics step: sideways tilt turns the heading and leans the vehicle,
// forward tilt pitches it, and its height is kept at or above -8.2.
// Refills cost "Stars" (5, 10, 15 for 100, 200, 400) and replace the store.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PlayerControl : public eng::Component {
  ENG_COMPONENT(PlayerControl)
 public:
  float turnSpeed = 10.0f;
  float maxTurnLean = 50.0f;
  float maxTilt = 50.0f;
  float sensitivity = 10.0f;
  float forwardForce = 1.0f;
  float normalizedSpeed = 10.0f;
  int NitroValue = 0;
  eng::Ref<eng::Text> NitroText;
  eng::Ref<eng::Button> Nitro;
  eng::Ref<eng::GameObject> NitroParticals;

  eng::Vector3 euler;
  eng::Vector3 initAccel;
  bool moveup = false;
  bool movedown = false;
  bool nitro = false;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void MoveUpPress() { moveup = true; }
  void MoveUpRelase() { moveup = false; }
  void MoveDownPress() { movedown = true; }
  void MoveDownRelase() { movedown = false; }
  void NitroPress() { nitro = true; }
  void NitroRelease();
  void _5stars() { refill(5, 100); }
  void _10stars() { refill(10, 200); }
  void _15stars() { refill(15, 400); }

 private:
  void refill(int price, int value);
  void push(float amount);
};
