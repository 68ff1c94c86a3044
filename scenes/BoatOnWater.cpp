/*
 * Creates the water volume and the boat as separate objects and returns the boat's controller.
 */
#include "scenes/BoatOnWater.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "player/BoatController.h"
#include "player/WaterSurface.h"

namespace scenes {

BoatController& BuildBoatOnWater(eng::World& w, const eng::Vector3& water, const eng::Vector3& boat) {
  eng::GameObject& sea = w.CreateObject("Water");
  // A box 10 high centred at y = -5 spans -10 to 0, which puts the water line at 0. The y of
  // `water` is not used.
  sea.transform().setPosition({water.x, -5.0f, water.z});
  sea.AddComponent<eng::BoxCollider>()->setSize({200.0f, 10.0f, 200.0f});
  sea.AddComponent<WaterSurface>();

  eng::GameObject& hull = w.CreateObject("PlayerBoat");
  // The 3-high hull centred at y = 1 starts with its bottom at -0.5, already in the water.
  hull.transform().setPosition({boat.x, 1.0f, boat.z});
  hull.AddComponent<eng::Rigidbody>();
  hull.AddComponent<eng::BoxCollider>()->setSize({3.0f, 3.0f, 6.0f});
  auto* control = hull.AddComponent<BoatController>();
  control->engineSound = {"boatEngine", 2.0f};
  return *control;
}

}  // namespace scenes
