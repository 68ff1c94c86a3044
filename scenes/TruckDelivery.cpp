#include "scenes/TruckDelivery.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "missions/DeliveryCounter.h"
#include "scenes/CityStreets.h"
#include "scenes/MissionCar.h"

namespace scenes {

eng::GameObject* PlaceTruckDelivery(eng::World& w, const eng::Vector3& at, int drums, float distance) {
  eng::GameObject* canvas = w.Find("Canvas");
  eng::GameObject* truck = canvas ? BuildMissionCar(w, "DeliveryTruck", at) : nullptr;
  if (!truck) return nullptr;
  eng::GameObject& cab = w.CreateObject("Basee", &truck->transform());
  cab.transform().setLocalPosition({0.0f, 0.5f, 1.6f});
  cab.AddComponent<eng::BoxCollider>()->setSize({1.8f, 1.0f, 0.6f});
  for (int i = 0; i < drums; ++i) {
    eng::GameObject& drum = w.CreateObject("Cylinder021", &truck->transform());
    drum.transform().setLocalPosition({-0.6f + 0.6f * static_cast<float>(i % 3), 0.8f, -0.6f * static_cast<float>(i / 3)});
    drum.AddComponent<eng::BoxCollider>()->setSize({0.4f, 0.6f, 0.4f});
  }
  eng::GameObject& site = BuildTriggerBox(w, "DeliverySite", at + eng::Vector3(0.0f, 0.5f, distance), {6.0f, 3.0f, 3.0f});
  auto* goal = site.AddComponent<Failsucess>();
  goal->trucktext = w.CreateObject("TruckText", &canvas->transform()).AddComponent<eng::Text>();
  goal->drumtext = w.CreateObject("DrumText", &canvas->transform()).AddComponent<eng::Text>();
  return truck;
}

}  // namespace scenes
