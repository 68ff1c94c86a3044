/*
 * Sets up a lift ride from a parking spot to a roof: platform, roof, trigger volumes, camera point
 * and on-screen controls, linked through component fields. The spot is the hub: the buttons call
 * it by method name, and it holds the camera, ring, sound and buttons. The buttons need the spot
 * as their listener and the roof trigger needs the buttons, which fixes the order of the last
 * steps.
 */
#include "scenes/RoofLift.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "missions/RoofParking.h"
#include "scenes/CityStreets.h"
#include "scenes/MissionCar.h"
#include "shell/Healthbar.h"

namespace scenes {
namespace {

using eng::GameObject;
using eng::Vector3;

GameObject& upButton(eng::World& w, const std::string& name, GameObject& canvas, switchonParking* spot) {
  GameObject& o = w.CreateObject(name, &canvas.transform());
  auto* trigger = o.AddComponent<eng::EventTrigger>();
  trigger->trigger(eng::EventTriggerType::PointerDown).AddListener(eng::Ref<eng::Component>(spot), "UpLift");
  trigger->trigger(eng::EventTriggerType::PointerUp).AddListener(eng::Ref<eng::Component>(spot), "UpLiftRelease");
  o.SetActive(false);
  return o;
}

}  // namespace

switchonParking* PlaceRoofLift(eng::World& w, const Vector3& at) {
  GameObject* canvas = w.Find("Canvas");
  // The canvas is tested first, so without one nothing is created, not even the car; a null result
  // from the car builder also ends the work here.
  if (!canvas || !BuildMissionCar(w, "RoofCar", at + Vector3(0.0f, -0.45f, -14.0f))) return nullptr;
  GameObject& lift = w.CreateObject("Lift1");
  lift.setTag("Lift1UP");
  // Centre -0.2 with a height of 0.4 puts the top at 0, whatever at.y is.
  lift.transform().setPosition({at.x, -0.2f, at.z});
  lift.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  lift.AddComponent<eng::BoxCollider>()->setSize({5.0f, 0.4f, 10.0f});
  auto* rise = lift.AddComponent<RoofParking>();
  rise->setEnabled(false);
  auto* sound = lift.AddComponent<eng::AudioSource>();
  sound->clip = {"liftloop", 1.0f};
  sound->playOnAwake = false;

  GameObject& roof = w.CreateObject("Roof");
  // The platform ends at at.z + 5 and the roof starts at at.z + 6, so the lift rises past it with
  // a gap of 1 unit.
  roof.transform().setPosition({at.x, 5.5f, at.z + 11.0f});
  roof.AddComponent<eng::BoxCollider>()->setSize({8.0f, 1.0f, 10.0f});
  // Spans y 6 to 8, resting on the roof's top at 6, so only something that has come up reaches it.
  auto* top = BuildTriggerBox(w, "LiftTop", {at.x, 7.0f, at.z + 8.0f}, {6.0f, 2.0f, 1.0f}).AddComponent<SwitchoffLift>();

  GameObject& spotObject = BuildTriggerBox(w, "RoofParking1_1", at, {4.0f, 2.0f, 6.0f});
  auto* spot = spotObject.AddComponent<switchonParking>();
  spotObject.AddComponent<RoofParking>();
  BuildTriggerBox(w, "LiftMarker1", at, {4.0f, 2.0f, 1.0f}).AddComponent<LiftCheckpoint>();
  GameObject& cam = w.CreateObject("RoofCam");
  cam.transform().setPosition(at + Vector3(8.0f, 6.0f, -8.0f));
  spot->endcamera = &cam;
  GameObject& ring = w.CreateObject("LiftRing", &canvas->transform());
  ring.setTag("Healthbar");
  auto* fill = ring.AddComponent<eng::Image>();
  auto* bar = ring.AddComponent<Healthbar>();
  bar->circularSilder = fill;
  bar->time = 7.0f;
  bar->setEnabled(false);
  ring.SetActive(false);
  spot->Healthcircle = &ring;
  // The same image the ring's Healthbar uses, so both scripts refer to one fill.
  spot->circularSilder = fill;
  spot->liftsound = {"liftsound", 1.5f};
  spot->Upbutton = &upButton(w, "UpButton1", *canvas, spot);
  spot->Upbutton2 = &upButton(w, "UpButton2", *canvas, spot);
  top->Upbutton = spot->Upbutton;
  top->Upbutton2 = spot->Upbutton2;
  return spot;
}

}  // namespace scenes
