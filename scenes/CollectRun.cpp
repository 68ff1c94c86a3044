/*
 * Lays a straight run along +z from one point: a car, items to pick up, a speed gate and a drum.
 * PlaceCollectRun gives the car a PickUp and hands it the text, hint and effect objects, while
 * gate and drum carry their own scripts. It returns the car, or null when there is no canvas or no
 * car was built.
 */
#include "scenes/CollectRun.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "missions/CollectAndBreak.h"
#include "scenes/CityStreets.h"
#include "scenes/MissionCar.h"

namespace scenes {

eng::GameObject* PlaceCollectRun(eng::World& w, const eng::Vector3& at, int items) {
  eng::GameObject* canvas = w.Find("Canvas");
  // The count text and the hint hang under the canvas, so without one not even the car is built.
  eng::GameObject* car = canvas ? BuildMissionCar(w, "CollectCar", at) : nullptr;
  if (!car) return nullptr;
  car->AddComponent<eng::AudioSource>()->playOnAwake = false;
  auto* pick = car->AddComponent<PickUp>();
  pick->countText = w.CreateObject("CountText", &canvas->transform()).AddComponent<eng::Text>();
  pick->Explosion = &w.CreateObject("PickExplosion", &car->transform());
  pick->Explosion->SetActive(false);
  pick->ExplosionClip = {"pickup", 0.5f};
  pick->ups = &w.CreateObject("UpsHint", &canvas->transform());
  pick->ups->SetActive(false);
  const auto ahead = [&at](float z) { return at + eng::Vector3(0.0f, 0.0f, z); };
  for (int i = 1; i <= items; ++i) {
    // Items 1 to 6 lie 3 apart from 4 to 19. From the seventh on, 8 more units clear the gate at
    // 22 and the drum at 25: item 7 lies at 4 + 18 + 8 = 30, where 22 would put it inside the
    // gate.
    const float z = 4.0f + 3.0f * static_cast<float>(i - 1) + (i > 6 ? 8.0f : 0.0f);
    eng::GameObject& item = w.CreateObject("PickItem" + std::to_string(i));
    item.setTag("Pick Up");
    item.transform().setPosition(ahead(z));
    auto* s = item.AddComponent<eng::SphereCollider>();
    s->setRadius(0.5f);
    s->setIsTrigger(true);
  }
  BuildTriggerBox(w, "SpeedGate", ahead(22.0f), {4.0f, 3.0f, 0.5f}).AddComponent<VelocityCollider>();
  eng::GameObject& drum = w.CreateObject("Drum1");
  drum.transform().setPosition(ahead(25.0f) + eng::Vector3(0.0f, 0.2f, 0.0f));
  drum.AddComponent<eng::BoxCollider>()->setSize({1.0f, 1.5f, 1.0f});
  drum.AddComponent<DrumCollider>();
  return car;
}

}  // namespace scenes
