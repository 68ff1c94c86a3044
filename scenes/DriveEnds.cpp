/*
 * Adds the end of a driving mission to a level that already stands: a finish box, or a robbery car
 * on a straight route with a range area. Both builders first collect the level's shared parts with
 * levelBits and return before creating anything when one is missing. The parts found are wired
 * into the mission components as pointers, and the new objects go back to the caller in a
 * DriveEnd.
 */
#include "scenes/DriveEnds.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleAudio.h"
#include "engine/vehicle/VehicleController.h"
#include "missions/CharterScript.h"
#include "missions/Destroycounter.h"
#include "missions/Finish.h"
#include "missions/RobbaryChase.h"
#include "player/Entercar.h"
#include "scenes/CityStreets.h"
#include "scenes/Gangsters.h"

namespace scenes {
namespace {

// complete() asks for all four parts, so a robbery chase is refused too when the dialog or the
// Exit button is missing, though it uses neither.
struct LevelBits {
  eng::GameObject* camera = nullptr;
  eng::GameObject* carPanel = nullptr;
  eng::GameObject* rateUs = nullptr;
  eng::GameObject* exitButton = nullptr;
  bool complete() const { return camera && carPanel && rateUs && exitButton; }
};

// The hidden ones through the components that hold them.
LevelBits levelBits(eng::World& w) {
  LevelBits b;
  b.camera = w.Find("Main Camera");
  // Every lookup here is guarded, so a missing object or component just leaves its field null for
  // complete() to catch.
  if (auto* kills = b.camera ? b.camera->GetComponent<Destroycounter>() : nullptr) b.rateUs = kills->RateusDia.get();
  eng::GameObject* buttons = w.Find("CarButtons");
  if (auto* entry = buttons ? buttons->GetComponent<Entercar>() : nullptr) {
    b.carPanel = entry->CarPanel.get();
    b.exitButton = entry->ExitcarButton.get();
  }
  return b;
}

eng::GameObject& marker(eng::World& w, const char* name, eng::GameObject& on, const eng::Vector3& offset) {
  eng::GameObject& o = w.CreateObject(name, &on.transform());
  o.transform().setLocalPosition(offset);
  return o;
}

}  // namespace

DriveEnd BuildFinish(eng::World& w, const eng::Vector3& at) {
  DriveEnd d;
  const LevelBits bits = levelBits(w);
  if (!bits.complete()) return d;
  d.end = &w.CreateObject("Finish");
  d.end->transform().setPosition(at);
  d.end->AddComponent<eng::BoxCollider>()->setSize({8.0f, 2.0f, 2.0f});
  d.icon = &marker(w, "FinishIcon", *d.end, {});
  auto* finish = d.end->AddComponent<Finish>();
  finish->CarPanel = bits.carPanel;
  finish->mapicon = d.icon;
  finish->checkpoint = &marker(w, "FinishMarker", *d.end, {0.0f, 3.0f, 0.0f});
  finish->DiaRateus = bits.rateUs;
  finish->carexitButton = bits.exitButton;
  return d;
}

DriveEnd BuildRobberyChase(eng::World& w, const eng::Vector3& from, float speed, float length,
                           const eng::Vector3& areaAt, const eng::Vector3& area) {
  DriveEnd d;
  const LevelBits bits = levelBits(w);
  if (!bits.complete()) return d;
  d.end = &w.CreateObject("RobbaryCar");
  d.end->transform().setPosition(from);
  d.end->AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  d.end->AddComponent<eng::BoxCollider>()->setSize({2.0f, 1.0f, 4.0f});
  d.end->AddComponent<eng::VehicleController>();
  d.end->AddComponent<eng::VehicleAudio>();
  auto* route = d.end->AddComponent<CharterScript>();
  route->speed = speed;
  // The route has no parent, so its waypoint stays put while the car moves. With `from` (5, 0, 10)
  // and `length` 200 the waypoint stands at (5, 0, 210).
  route->pathsGiven = &BuildWaypointPath(w, "RobberyRoute", {from + eng::Vector3(0.0f, 0.0f, length)});
  d.icon = &marker(w, "RobberyIcon", *d.end, {});
  auto* caught = d.end->AddComponent<Robbarycar>();
  caught->MainCam = bits.camera;
  caught->mapicon = d.icon;
  caught->carPanel = bits.carPanel;

  // Built apart from the car, not below it, so the area keeps its place as the car drives on.
  d.area = &BuildTriggerBox(w, "RobberyRange", areaAt, area);
  auto* range = d.area->AddComponent<RobbaryCarOverRange>();
  range->MainCam = bits.camera;
  range->carpanel = bits.carPanel;
  return d;
}

}  // namespace scenes
