/*
 * Builds a fixed car with its smash component and two hidden effects that share the car's number.
 */
#include "scenes/BreakableCar.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/CarDestruction.h"

namespace scenes {

eng::GameObject& BuildBreakableCar(eng::World& w, const std::string& name, const eng::Vector3& at, float yaw) {
  eng::GameObject& car = w.CreateObject(name);
  car.transform().setPosition(at);
  car.transform().setRotation(eng::Quaternion::Euler(0.0f, yaw, 0.0f));
  auto* body = car.AddComponent<eng::Rigidbody>();
  // Without gravity and with every axis frozen the car stays put, yet it still has a body for
  // collisions.
  body->setUseGravity(false);
  body->setConstraints(eng::kFreezeAll);
  car.AddComponent<eng::BoxCollider>()->setSize({2.0f, 1.5f, 4.0f});
  auto* smash = car.AddComponent<CarDestruction>();
  smash->Car = &car;
  // For "Car12" the last non-digit is at index 2, so digits is 3 and number is "12". A name of
  // digits alone gives npos, which wraps to 0 and keeps the whole name.
  const size_t digits = name.find_last_not_of("0123456789") + 1;
  const std::string number = name.substr(digits);
  // Each pair holds the address of a field, so one loop both creates the effect and stores it.
  for (auto [field, effect] : {std::pair{&smash->ParticleSystem, "Sparks"}, std::pair{&smash->ParticleSystemTwo, "Wreck"}}) {
    eng::GameObject& fx = w.CreateObject(effect + number);
    fx.SetActive(false);
    *field = &fx;
  }
  return car;
}

}  // namespace scenes
