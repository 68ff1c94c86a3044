/*
 * Assembles a delivery mission around one truck: a cab box, drums, a loading zone and a goal
 * further along the road. Most of the wiring goes into FenceColl on the truck's bed, which
 * receives the carried fences, their hidden copies on the truck and four drive buttons. Carriers
 * walk to the bed on their own paths, while the goal holds two texts on the canvas. The truck and
 * canvas must exist before fenceLoading runs, as it attaches objects to both.
 */
#include "scenes/TruckDelivery.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventTrigger.h"
#include "missions/CharterScript.h"
#include "missions/TruckCargo.h"
#include "player/Controlshorizontal.h"
#include "player/Controlsvertical.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "missions/DeliveryCounter.h"
#include "scenes/CityStreets.h"
#include "scenes/MissionCar.h"

namespace scenes {
namespace {

using eng::GameObject;
using eng::Vector3;

// A drive button: pointer down and up press and release `side` of `control`.
GameObject& driveButton(eng::World& w, const std::string& name, GameObject& canvas, eng::Component* control,
                        const std::string& side) {
  GameObject& o = w.CreateObject(name, &canvas.transform());
  auto* trigger = o.AddComponent<eng::EventTrigger>();
  // The handler name is put together from `side`: "Right" gives OnBtnRightPress here and
  // OnBtnRightRelease below, so `control` must expose both.
  trigger->trigger(eng::EventTriggerType::PointerDown).AddListener(eng::Ref<eng::Component>(control), "OnBtn" + side + "Press");
  trigger->trigger(eng::EventTriggerType::PointerUp).AddListener(eng::Ref<eng::Component>(control), "OnBtn" + side + "Release");
  // Buttons start hidden; the caller stores each one in FenceColl, which holds the references to
  // them.
  o.SetActive(false);
  return o;
}

// The fence loading: the bed trigger on the truck's right with FenceColl,
// three carriers walking to it, the bed copies and the drive buttons.
void fenceLoading(eng::World& w, GameObject& truck, GameObject& canvas) {
  GameObject& bed = w.CreateObject("TruckBed", &truck.transform());
  // Being 3 wide, the zone spans x 1 to 4 on the truck's right, and it moves with the truck.
  bed.transform().setLocalPosition({2.5f, 0.5f, 0.0f});
  auto* zone = bed.AddComponent<eng::BoxCollider>();
  zone->setSize({3.0f, 2.0f, 5.0f});
  zone->setIsTrigger(true);
  auto* load = bed.AddComponent<FenceColl>();
  // Both arrays are indexed by carrier, so carried fence `i` and truck copy `i` are always a pair.
  eng::Ref<GameObject>* onTruck[] = {&load->FenceOnTruck, &load->Fence2OnTruck, &load->Fence3OnTruck};
  eng::Ref<GameObject>* carried[] = {&load->carriedFence, &load->carriedFence2, &load->carriedFence3};
  const Vector3 at = truck.transform().position();
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    GameObject& copy = w.CreateObject("FenceOnTruck" + n, &truck.transform());
    copy.transform().setLocalPosition({0.0f, 1.2f, -1.2f + 0.6f * static_cast<float>(i)});
    copy.SetActive(false);
    *onTruck[i] = &copy;
    // Carriers start 7, 8.5 and 10 units to the right, at z offsets -1.5, 0 and 1.5, so they
    // neither overlap nor share a line.
    const Vector3 lane = at + Vector3(7.0f + 1.5f * static_cast<float>(i), 0.45f, -1.5f + 1.5f * static_cast<float>(i));
    GameObject& carrier = w.CreateObject("FenceOnHead" + n);
    carrier.transform().setPosition(lane);
    carrier.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    carrier.AddComponent<eng::BoxCollider>()->setSize({0.6f, 1.8f, 0.6f});
    GameObject& path = w.CreateObject("FenceCarrierPath" + n);
    GameObject& stop = w.CreateObject("FenceCarrierStop" + n, &path.transform());
    // The stop lies at x 2.2 from the truck, inside the bed zone, and keeps the carrier's own
    // height and z so he walks straight in. The walks are 4.8, 6.3 and 7.8 units long at equal
    // speed, so the carriers arrive one after another.
    stop.transform().setPosition({at.x + 2.2f, lane.y, lane.z});
    auto* walk = carrier.AddComponent<CharterScript>();
    walk->speed = 2.0f;
    walk->pathsGiven = &path;
    *carried[i] = &w.CreateObject("CarriedFence" + n, &carrier.transform());
  }
  // "DrivePedals" must already be in the world with both control components, since the result is
  // used at once.
  GameObject& pedals = *w.Find("DrivePedals");
  auto* forward = pedals.GetComponent<Controlsvertical>();
  auto* steer = pedals.GetComponent<Controlshorizontal>();
  // Each control has only a Left and a Right side, so on the vertical one Right serves as up and
  // Left as down.
  load->Up = &driveButton(w, "TruckUp", canvas, forward, "Right");
  load->Down = &driveButton(w, "TruckDown", canvas, forward, "Left");
  load->Left = &driveButton(w, "TruckLeft", canvas, steer, "Left");
  load->Right = &driveButton(w, "TruckRight", canvas, steer, "Right");
}

}  // namespace

eng::GameObject* PlaceTruckDelivery(eng::World& w, const eng::Vector3& at, int drums, float distance) {
  eng::GameObject* canvas = w.Find("Canvas");
  // Without a canvas no truck is built either, so the null return below leaves nothing half made.
  eng::GameObject* truck = canvas ? BuildMissionCar(w, "DeliveryTruck", at) : nullptr;
  if (!truck) return nullptr;
  eng::GameObject& cab = w.CreateObject("Basee", &truck->transform());
  cab.transform().setLocalPosition({0.0f, 0.5f, 1.6f});
  cab.AddComponent<eng::BoxCollider>()->setSize({1.8f, 1.0f, 0.6f});
  for (int i = 0; i < drums; ++i) {
    eng::GameObject& drum = w.CreateObject("Cylinder021", &truck->transform());
    // Drums fill rows of three, each row 0.6 further back: drum 4 has remainder 1 and row 1, so it
    // sits at x 0, z -0.6. At 0.4 wide they keep a gap of 0.2.
    drum.transform().setLocalPosition({-0.6f + 0.6f * static_cast<float>(i % 3), 0.8f, -0.6f * static_cast<float>(i / 3)});
    drum.AddComponent<eng::BoxCollider>()->setSize({0.4f, 0.6f, 0.4f});
  }
  fenceLoading(w, *truck, *canvas);
  // The site is not a child of the truck, so it stays `distance` ahead of the starting point while
  // the truck drives to it.
  eng::GameObject& site = BuildTriggerBox(w, "DeliverySite", at + eng::Vector3(0.0f, 0.5f, distance), {6.0f, 3.0f, 3.0f});
  auto* goal = site.AddComponent<Failsucess>();
  goal->trucktext = w.CreateObject("TruckText", &canvas->transform()).AddComponent<eng::Text>();
  goal->drumtext = w.CreateObject("DrumText", &canvas->transform()).AddComponent<eng::Text>();
  return truck;
}

}  // namespace scenes
