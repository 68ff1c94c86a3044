/*
 * Counts robot-arm contacts on one breakable car and feeds the late ones into a total shared by
 * all instances. Collisions only mark the car as broken; Update destroys it, watches the shared
 * total and runs the success sequence. Awake clears the total once per scene load.
 */
#include "missions/CarDestruction.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneManager.h"
#include "player/ThirdPersonPlayerControl.h"
#include "shell/GameDialogs_qx08.h"

const eng::ClassInfo& CarDestruction::StaticClass() {
  static const eng::ClassInfo info("CarDestruction", {eng::Op("ParticleOne", &CarDestruction::ParticleOne)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
constexpr int kCarsToBreak = 210;
}

void CarDestruction::Awake() {
  Hit = 0;
  // The count starts over with each scene.
  const eng::World* world = eng::World::Current();
  const int scene = world ? world->scenesLoaded() : 0;
  // The first car to wake in a new scene clears the total; the others find the number already
  // matching and leave it.
  if (scene != countScene) {
    countScene = scene;
    DestroyedCar = 0;
  }
}

void CarDestruction::OnCollisionEnter(const eng::Collision& collision) {
  for (const eng::ContactPoint& p : collision.contacts) {
    if (!p.otherCollider || !p.otherCollider->CompareTag("RobotArms")) continue;
    eng::Log::Write("arms");
    if (!Car) return;  // gone: nothing more counts
    breakStep();
    eng::Log::Write("Hit Count:" + std::to_string(Hit));
    // Raised after breakStep, which therefore sees the number of earlier hits: the 13th contact
    // runs with Hit at 12.
    ++Hit;
  }
}

void CarDestruction::breakStep() {
  if (Hit <= 0) {
    eng::Log::Write("First Hit");
    ParticleSystem->SetActive(true);
    ParticleSystem->transform().setPosition(Car->transform().position());
    StartCoroutine(ParticleOne());
  }
  if (Hit >= 12 && Hit <= 18) {
    broken_ = true;  // removed in this frame's update, after its physics steps
    ParticleSystemTwo->SetActive(true);
    ParticleSystemTwo->transform().setPosition(Car->transform().position());
    // Each hit from 13 to 19 adds one, so a single car can add up to seven.
    ++DestroyedCar;
  }
}

eng::Routine CarDestruction::ParticleOne() {
  co_await eng::Wait(1.5);
  ParticleSystem->SetActive(false);
}

void CarDestruction::Update() {
  if (broken_ && Car) eng::Destroy(Car.get());
  const int index = eng::SceneManager::GetActiveScene().buildIndex;
  if ((index != 3 && index != 4) || DestroyedCar < kCarsToBreak) return;
  auto& control = eng::Require(eng::Require(eng::GameObject::Find("char_shadow"), "no char_shadow")
                                   .GetComponent<ThirdPersonPlayerControl>());
  control.RobotPanel->SetActive(false);
  control.Robot->SetActive(false);
  control.Car->SetActive(true);
  eng::Require(eng::Require(eng::GameObject::FindWithTag("MainCamera")).GetComponent<GameDialogs_qx08>()).Dia_Success();
  control.Robot->SetActive(true);
  control.Car->SetActive(false);
  // Clearing the total keeps the next Update, here or on another car, from repeating the success.
  DestroyedCar = 0;
}
