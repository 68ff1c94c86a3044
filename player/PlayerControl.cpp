/*
 * Drives the vehicle from button flags and device tilt. The button operations only set or clear
 * flags; Update reads them and turns them into forces, while FixedUpdate steers from the
 * accelerometer. The nitro store links the two ends of the nitro path: Update burns it and refill
 * sets it again in exchange for stars. Start must run first, since steering measures tilt against
 * the reading it takes.
 */
#include "player/PlayerControl.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "shell/GameDialogs_qx08.h"

// The names are the keys under which the methods are registered, so the spelling "Relase" has to
// stay as long as anything refers to it.
const eng::ClassInfo& PlayerControl::StaticClass() {
  static const eng::ClassInfo info("PlayerControl",
                                   {
                                       eng::Op("MoveUpPress", &PlayerControl::MoveUpPress),
                                       eng::Op("MoveUpRelase", &PlayerControl::MoveUpRelase),
                                       eng::Op("MoveDownPress", &PlayerControl::MoveDownPress),
                                       eng::Op("MoveDownRelase", &PlayerControl::MoveDownRelase),
                                       eng::Op("NitroPress", &PlayerControl::NitroPress),
                                       eng::Op("NitroRelease", &PlayerControl::NitroRelease),
                                       eng::Op("_5stars", &PlayerControl::_5stars),
                                       eng::Op("_10stars", &PlayerControl::_10stars),
                                       eng::Op("_15stars", &PlayerControl::_15stars),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {

GameDialogs_qx08& Dialogs() {
  eng::GameObject& cam = eng::Require(eng::GameObject::Find("Main Camera"), "no Main Camera");
  return eng::Require(cam.GetComponent<GameDialogs_qx08>(), "the main camera has no dialog hub");
}

}  // namespace

void PlayerControl::Start() {
  moveup = movedown = nitro = false;
  // The heading continues from the placed rotation; starting from zero would swing the vehicle
  // round on the first step.
  euler = transform().eulerAngles();
  initAccel = eng::Input::acceleration();
}

// Scales by frame time, so the total push per second does not depend on the frame rate. With the
// defaults, amount is 10 for forward, -5 for back and 100000 for nitro.
void PlayerControl::push(float amount) {
  eng::Require(GetComponent<eng::Rigidbody>(), "the vehicle has no rigid body")
      .AddForce(transform().forward() * (amount * eng::Time::deltaTime()));
}

void PlayerControl::Update() {
  if (moveup) {
    eng::Log::Write("Press");
    push(normalizedSpeed * forwardForce);
  }
  if (movedown) push(-0.5f * normalizedSpeed * forwardForce);
  // Nitro adds to the forward push, and both can act in one frame. With 1 unit left, this frame
  // still pushes, then the store reads 0 and the check below can open the offer at once.
  if (nitro && NitroValue > 0) {
    --NitroValue;
    NitroText->text = std::to_string(NitroValue);
    push(normalizedSpeed * 10000.0f);
    NitroParticals->SetActive(true);
  }
  // Does not look at the nitro flag, so a store that is 0 from the start also opens the offer.
  // Clearing the flag means a held button must be pressed again after a refill.
  if (NitroValue == 0 && GameDialogs_qx08::NitroControler) {
    NitroParticals->SetActive(false);
    Dialogs().Dia_GetNitros();
    nitro = false;
  }
}

void PlayerControl::FixedUpdate() {
  const eng::Vector3 a = eng::Input::acceleration() - initAccel;
  const float t = eng::Time::deltaTime();
  // The angles are kept in euler and not read back from the transform, so they do not wrap at 360.
  // Heading adds up: a.x of 0.1 with turnSpeed 10 turns 1 degree per step.
  euler.y += a.x * turnSpeed;
  // Lean and pitch ease toward a target and return to 0 when the device is level. An a.x of 0.1
  // with maxTurnLean 50 aims for a lean of -5.
  euler.z = eng::Mathf::Lerp(euler.z, -a.x * maxTurnLean, t);
  euler.x = eng::Mathf::Lerp(euler.x, a.y * maxTilt, t);
  eng::Transform& tr = transform();
  tr.setRotation(eng::Quaternion::Slerp(tr.rotation(), eng::Quaternion::Euler(euler), sensitivity));
  eng::Vector3 p = tr.position();
  if (p.y < -8.2f) {
    p.y = -8.2f;
    tr.setPosition(p);
  }
}

void PlayerControl::NitroRelease() {
  nitro = false;
  NitroParticals->SetActive(false);
}

// Having exactly the price is enough; with fewer stars nothing changes and the dialog stays. With
// 12 stars, a price of 10 leaves 2 and sets the store to 200, whatever was left in it.
void PlayerControl::refill(int price, int value) {
  const int stars = eng::PlayerPrefs::GetInt("Stars", 0);
  if (stars < price) return;
  eng::PlayerPrefs::SetInt("Stars", stars - price);
  eng::PlayerPrefs::Save();
  NitroValue = value;
  NitroText->text = std::to_string(NitroValue);
  Nitro->interactable = true;
  Dialogs().GameResume();
}
