/*
 * Chooses each frame whether an enemy helicopter flies on or holds still to shoot. Start must run
 * first, because it finds the target that Update and LookAt use unchecked. Movement is left to
 * MoveTowards through isMove, and shooting to the gun on the first child.
 */
#include "combat/HeliEnemyAI.h"

#include "combat/EnemyConterShooting.h"
#include "combat/EnemyController.h"
#include "combat/MoveTowards.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

const eng::ClassInfo& HeliEnemyAI::StaticClass() {
  static const eng::ClassInfo info("HeliEnemyAI",
                                   {eng::Op("LookAt", &HeliEnemyAI::LookAt), eng::Op("Attack", &HeliEnemyAI::Attack)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
constexpr float kTurnRate = 6.0f;

EnemyConterShooting& GunOf(const eng::Transform& heli) {
  return eng::Require(heli.GetChild(0).gameObject().GetComponent<EnemyConterShooting>(),
                      "the helicopter's first child has no gun");
}
}  // namespace

void HeliEnemyAI::Start() {
  GunOf(transform()).setEnabled(false);
  eng::GameObject& player = eng::Require(eng::GameObject::FindWithTag("Player"), "no object tagged Player");
  target = &player.transform();
}

void HeliEnemyAI::Update() {
  MoveTowards& mover = eng::Require(GetComponent<MoveTowards>(), "the helicopter has no mover");
  if (eng::Vector3::Distance(transform().position(), target->position()) <= lookAtRange) {
    mover.isMove = false;
    LookAt();
    Attack();
  } else {
    mover.isMove = true;
  }
  // Runs after the range test so that its isMove = false wins: a hit helicopter stays put even
  // with the player 50 away and lookAtRange at 20.
  if (eng::Require(GetComponent<EnemyController>(), "the helicopter has no health").health() < 1.0f) {
    Attack();
    LookAt();
    mover.isMove = false;
  }
}

void HeliEnemyAI::LookAt() {
  const eng::Vector3 to = target->position() - transform().position();
  // A zero vector gives LookRotation no direction.
  if (to.sqrMagnitude() == 0.0f) return;
  // A 0.02 s frame covers 0.12 of the remaining turn, so the turn slows as it closes.
  transform().setRotation(eng::Quaternion::Slerp(transform().rotation(), eng::Quaternion::LookRotation(to),
                                                 eng::Time::deltaTime() * kTurnRate));
}

void HeliEnemyAI::Attack() {
  transform().GetChild(0).gameObject().SetActive(true);
  GunOf(transform()).setEnabled(true);
}
