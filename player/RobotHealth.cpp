/*
 * Turns enemy collisions into lost health and runs the defeat sequence. OnCollisionEnter filters
 * the blows and lowers the bar, whose fill is the only health value kept. The blow that empties it
 * calls defeat, which switches the scene over and starts a delayed ending chosen by level.
 */
#include "player/RobotHealth.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "missions/CamRotater.h"
#include "missions/Destroycounter.h"
#include "missions/RateUsEnd.h"
#include "missions/RobotEnding.h"
#include "shell/CameraCut.h"
#include "shell/GameDialogs_qx08.h"

const eng::ClassInfo& RobotHealth::StaticClass() {
  static const eng::ClassInfo info(
      "RobotHealth", {eng::Op("failedEnd", &RobotHealth::failedEnd), eng::Op("rateUsEnd", &RobotHealth::rateUsEnd)},
      &eng::Component::StaticClass());
  return info;
}

namespace {
// Either tag is enough; otherwise the name must be a weapon plus exactly one digit from 1 to 4.
// "Axe3" counts, while "Axe", "Axe5" and "Axe12" do not.
bool IsEnemyBlow(const eng::Collision& c) {
  if (c.CompareTag("bolt") || c.CompareTag("Bullet_swat")) return true;
  const std::string_view n = c.name();
  for (std::string_view weapon : {"Stick", "Axe", "Punch"})
    if (n.size() == weapon.size() + 1 && n.substr(0, weapon.size()) == weapon && n.back() >= '1' && n.back() <= '4')
      return true;
  return false;
}
}  // namespace

void RobotHealth::OnCollisionEnter(const eng::Collision& collision) {
  if (defeated_ || !IsEnemyBlow(collision)) return;
  healthbar->setFillAmount(healthbar->fillAmount() - 0.1f);
  // Read back from the bar, so the thresholds test the value it really holds. From a full bar,
  // rounding leaves the seventh blow just under 0.3, which starts the smoke.
  const float fill = healthbar->fillAmount();
  if (static_cast<double>(fill) < 0.3) {
    playersmoke->SetActive(true);
    carsmoke->SetActive(true);
  }
  // The limit sits between two blows: the ninth leaves about 0.1 and the robot stands, the tenth
  // leaves about 0.
  if (fill < 0.09f) defeat();
}

void RobotHealth::defeat() {
  // Set before anything else, so a blow landing during the sequence, or after a step that throws,
  // cannot start it again.
  defeated_ = true;
  RobotCam->SetActive(false);
  MainCamera->SetActive(true);
  robotcontrol->SetActive(false);
  shell::CutCameraTo(*MainCamera, RotateCam->transform());
  // A missing part stops the rest (the dispatcher catches the throw).
  eng::Ref<CamRotater>(camrotator->GetComponent<CamRotater>())->setEnabled(true);
  eng::Ref<eng::GameObject> model = eng::GameObject::FindWithTag("char_shadow_child");
  eng::Ref<eng::Animator>(model->GetComponent<eng::Animator>())->SetBool("Transformation", true);
  eng::Ref<eng::Rigidbody>(GetComponent<eng::Rigidbody>())->setConstraints(eng::kConstraintsNone);
  eng::Ref<eng::CapsuleCollider>(GetComponent<eng::CapsuleCollider>())->setEnabled(false);
  // Reached only if the steps above succeeded. Index 7 runs failedEnd, 4 runs rateUsEnd, and 2
  // runs neither.
  const int index = eng::SceneManager::GetActiveScene().buildIndex;
  if (index == 3 || (index >= 5 && index <= 14)) StartCoroutine(failedEnd());
  if (index == 4) StartCoroutine(rateUsEnd());
}

eng::Routine RobotHealth::failedEnd() {
  co_await eng::Wait(10.0);
  ShowEndInterstitial();
  eng::Ref<GameDialogs_qx08>(MainCamera->GetComponent<GameDialogs_qx08>())->Dia_Failed();
  // Cleared after the dialog call, so the count is still intact while Dia_Failed runs.
  Destroycounter::count = 0;
}

eng::Routine RobotHealth::rateUsEnd() {
  co_await eng::Wait(5.0);
  ShowRateUsEnd(*RateusDia);
  setEnabled(false);
}
