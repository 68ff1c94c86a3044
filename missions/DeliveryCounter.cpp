/*
 * Counts deliveries by the names of entering objects and ends the mission through the hub dialogs
 * and the vehicle manager. Targets come from the build index, both for the texts at start and for
 * the check after each entry. One flag, `ended_`, covers both success and game over. The parking
 * goal stands apart and compares rigid bodies instead of names.
 */
#include "missions/DeliveryCounter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "missions/ObjectiveLookups.h"
#include "player/VehicleManager.h"
#include "shell/GameDialogs_qx08.h"

using objectives::MainHub;

ENG_NO_OPERATIONS(Failsucess, eng::Component)
ENG_NO_OPERATIONS(ParkingScript, eng::Component)

namespace {

struct Targets {
  int truck = 0;
  int drum = 0;
};

// The goals of a build index; none below 3.
bool TargetsFor(int index, Targets& t) {
  // On false `t` is left untouched, so `Start` keeps the editor's `totaltruck` while `totaldrum`
  // stays at 0.
  if (index < 3) return false;
  if (index == 3) t = {0, 4};
  else if (index == 4) t = {0, 10};
  else if (index == 5) t = {1, 5};
  else t = {2, 8};
  return true;
}

void Show(eng::Text* text, int count, int target) {
  if (text) text->text = std::to_string(count) + "/" + std::to_string(target);
}

}  // namespace

void Failsucess::Start() {
  totalemen = drumcount = 0;
  checkdrum = checktruck = false;
  totaldrum = 0;
  Targets t;
  if (TargetsFor(eng::SceneManager::GetActiveScene().buildIndex, t)) {
    totaltruck = t.truck;
    totaldrum = t.drum;
  }
  refresh();
}

void Failsucess::refresh() {
  Show(trucktext.get(), totalemen, totaltruck);
  Show(drumtext.get(), drumcount, totaldrum);
}

void Failsucess::OnTriggerEnter(eng::Collider& other) {
  const std::string& name = other.gameObject().name();
  eng::Log::Write("triger-" + name);
  if (name == "Base") {
    if (!ended_) {
      // From here on neither ending can run again, though later entries still raise the counts and
      // texts.
      ended_ = true;
      MainHub().Dia_GameOver();
      objectives::Manager().selectoffvehicle();
    }
  } else if (name == "Basee") {
    ++totalemen;
    Show(trucktext.get(), totalemen, totaltruck);
  } else if (name == "Cylinder021") {
    ++drumcount;
    Show(drumtext.get(), drumcount, totaldrum);
  }
  Targets t;
  if (!TargetsFor(eng::SceneManager::GetActiveScene().buildIndex, t)) return;
  // In build index 3 the truck target is 0, so 0 >= 0 meets this goal on the first entry of any
  // object and the 4 drums decide.
  checktruck = checktruck || totalemen >= t.truck;
  checkdrum = checkdrum || drumcount >= t.drum;
  // Testing `ended_` here also stops a "Base" entry that has just ended the mission from going on
  // to a success.
  if (!checktruck || !checkdrum || ended_) return;
  ended_ = true;
  MainHub().Dia_Success();
  objectives::Manager().selectoffvehicle();
}

void ParkingScript::OnTriggerEnter(eng::Collider& other) {
  auto& body = eng::Require(TruckBridge->GetComponent<eng::Rigidbody>(), "the truck has no rigid body");
  // Compares the body, not the collider, so any collider attached to the truck's body counts.
  if (other.attachedRigidbody() != &body) return;
  body.setVelocity({});
  MainHub().Dia_Success();
}
