/*
 * Runs the car lifts through tag lookups and one shared string. Entering a spot stores its name in
 * ParkingName, and the Up operations match that name against kSpots to switch the RoofParking of
 * one lift on or off. While enabled, that component raises its lift each frame until a release or
 * the top trigger disables it. The down trigger does not move lifts step by step but writes their
 * positions directly.
 */
#include "missions/RoofParking.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleCamera.h"
#include "missions/ObjectiveLookups.h"
#include "missions/PlayerVehicle.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/Healthbar.h"

using objectives::MainHub;
using objectives::Need;
using objectives::Tagged;

const eng::ClassInfo& switchonParking::StaticClass() {
  using S = switchonParking;
  static const eng::ClassInfo info(
      "switchonParking",
      {eng::Op("UpLift", &S::UpLift), eng::Op("UpLiftRelease", &S::UpLiftRelease), eng::Op("UpLift2", &S::UpLift2),
       eng::Op("UpLift2Release", &S::UpLift2Release), eng::Op("UpLift3456", &S::UpLift3456),
       eng::Op("UpLift3456Release", &S::UpLift3456Release), eng::Op("UpLift4", &S::UpLift4),
       eng::Op("UpLift4Release", &S::UpLift4Release), eng::Op("delay10seconds", &S::delay10seconds)},
      &eng::Component::StaticClass());
  return info;
}
const eng::ClassInfo& RoofParking::StaticClass() {
  static const eng::ClassInfo info("RoofParking",
                                   {eng::Op("UPLIFT1", &RoofParking::UPLIFT1),
                                    eng::Op("UPLIFT1Release", &RoofParking::UPLIFT1Release),
                                    eng::Op("DOWNLIFT", &RoofParking::DOWNLIFT)},
                                   &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(SwitchoffLift, eng::Component)
ENG_NO_OPERATIONS(LiftDownScript, eng::Component)
ENG_NO_OPERATIONS(LiftCheckpoint, eng::Component)

const switchonParking::Spot switchonParking::kSpots[10] = {
    {"RoofParking1_1", 1, "Lift1UP"},   {"RoofParking1_2", 1, "Lift1_2UP"}, {"RoofParking1_3", 1, "Lift1_3UP"},
    {"RoofParking2_1", 2, "Lift2_1UP"}, {"RoofParking2_2", 2, "Lift2_2UP"}, {"RoofParking2_3", 2, "Lift2_3UP"},
    {"RoofParking3_1", 3, "Lift3UP"},   {"RoofParking4_1", 4, "Lift4_1UP"}, {"RoofParking5_1", 3, "Lift5_1UP"},
    {"RoofParking6_1", 3, "Lift6_1UP"},
};

namespace {

}  // namespace

void switchonParking::Start() {
  // An enabled RoofParking rises without any button, so one on this object is held still until
  // something enables it.
  if (auto* lift = GetComponent<RoofParking>()) lift->setEnabled(false);
}

void switchonParking::OnTriggerEnter(eng::Collider& other) {
  // IsPlayerVehicle answers false for null, so the attached body needs no test of its own here.
  if (!IsPlayerVehicle(other.attachedRigidbody())) return;
  auto& camera = Need<eng::VehicleCamera>(Tagged("MainCamera"));
  camera.SetMode(eng::VehicleCamera::kFixed);
  camera.fixedTarget = &endcamera->transform();
  MainHub().ClearUI();
  Healthcircle->SetActive(true);
  Need<Healthbar>(Tagged("Healthbar")).setEnabled(true);
  StartCoroutine(delay10seconds());
  // press() reads this name, so it decides which lift the Up operations drive until a player's car
  // enters another spot.
  ParkingName = gameObject().name();
}

eng::Routine switchonParking::delay10seconds() {
  co_await eng::Wait(7.0);
  // Taken before the ring goes off: it may be the object tagged "Healthbar".
  Healthbar& ring = Need<Healthbar>(Tagged("Healthbar"));
  Healthcircle->SetActive(false);
  ring.setEnabled(false);
  // The buttons wait for the end of the 7 seconds, although ParkingName is already set on entry.
  Upbutton->SetActive(true);
  Upbutton2->SetActive(true);
  circularSilder->setFillAmount(0.0f);
}

// Group and name must both match. With ParkingName "RoofParking5_1", group 3 finds its row and
// switches "Lift5_1UP", while a press for group 1, 2 or 4 runs through the table and changes
// nothing.
void switchonParking::press(int group, bool on) {
  for (const Spot& spot : kSpots) {
    if (spot.group != group || ParkingName.get() != spot.name) continue;
    eng::GameObject& lift = Tagged(spot.lift);
    Need<RoofParking>(lift).setEnabled(on);
    // The row is recognised by its address, so the sound depends on the order of kSpots: moving
    // another row to the front would change which lift plays it.
    if (on && group == 1 && &spot == &kSpots[0]) {
      auto& sound = Need<eng::AudioSource>(lift);
      // SwitchoffLift disables this source at the top, so it has to be enabled again before the
      // clip is played.
      sound.setEnabled(true);
      sound.PlayOneShot(liftsound);
    }
    return;
  }
}

void RoofParking::Update() {
  step(1.0f);
  if (auto* sound = GetComponent<eng::AudioSource>(); sound && !sound->isPlaying()) sound->Play();
}

void RoofParking::step(float direction) {
  // Scaling by frame time keeps the rise independent of the frame rate: with Movespeed 1 and
  // direction 1, a 0.02 s frame adds 0.02 units.
  transform().Translate({0.0f, direction * Movespeed * eng::Time::deltaTime(), 0.0f});
}

namespace {

// Switches off the RoofParking of a lift; false when the lift is missing.
bool StopLift(const char* tag) {
  eng::GameObject* lift = eng::GameObject::FindWithTag(tag);
  auto* rise = lift ? lift->GetComponent<RoofParking>() : nullptr;
  // A tagged object without a RoofParking counts as missing too.
  if (!rise) return false;
  rise->setEnabled(false);
  return true;
}

void Show(const eng::Ref<eng::GameObject>& o) {
  // An empty reference is skipped, so one unset arrow does not hold up the steps after it.
  if (o) o->SetActive(true);
}

}  // namespace

void SwitchoffLift::OnTriggerEnter(eng::Collider& other) {
  eng::Log::Write("col name is: " + other.gameObject().name());
  for (auto* arrow : {&Arrow1, &Arrow2, &Arrow3, &Arrow4}) Show(*arrow);
  if (eng::GameObject* first = eng::GameObject::FindWithTag("Lift1UP"))
    if (auto* sound = first->GetComponent<eng::AudioSource>()) sound->setEnabled(false);
  for (const switchonParking::Spot& spot : switchonParking::kSpots) {
    // True means the component was found, not that the lift was moving, so a group 1 lift at rest
    // also brings up LiftDown1. Repeated calls for the same marker are harmless.
    if (!StopLift(spot.lift)) continue;
    if (spot.group == 1) Show(LiftDown1);
    if (spot.group == 4) Show(LiftDown4);
  }
  Upbutton->SetActive(false);
  Upbutton2->SetActive(false);
  // From here on the steps undo what switchonParking did on entry: fixed mode, the fixed target
  // and the cleared UI.
  auto& camera = Need<eng::VehicleCamera>(Tagged("MainCamera"));
  camera.SetMode(eng::VehicleCamera::kFollow);
  camera.fixedTarget = nullptr;
  MainHub().ShowUI();
}

void LiftDownScript::OnTriggerEnter(eng::Collider& other) {
  struct Down {
    const char* lift;
    eng::Vector3 at;
    eng::Ref<eng::GameObject> LiftDownScript::*marker;
  };
  using L = LiftDownScript;
  // Each row ties a lift's tag to its position and to the marker field to show. The pointer to
  // member names a field rather than an object, so one static table serves every instance.
  static const Down kDowns[] = {
      {"Lift1UP", {0.4289551f, -15.82066f, 10.7f}, &L::CheckpointL1},
      {"Lift1_2UP", {0.4289551f, -15.82066f, 10.7f}, &L::CheckpointL2},
      {"Lift1_3UP", {0.4289551f, -15.82066f, 10.7f}, &L::CheckpointL3},
      {"Lift2_1UP", {0.4289551f, -15.81f, 10.7f}, &L::CheckpointL4},
      {"Lift2_2UP", {0.4289551f, -15.81f, 10.7f}, &L::CheckpointL5},
      {"Lift2_3UP", {0.4289551f, -15.81f, 10.7f}, &L::CheckpointL6},
      {"Lift3UP", {0.4289551f, -15.67066f, 10.7f}, &L::CheckpointL7},
      {"Lift4_1UP", {0.4289551f, -15.62f, 10.93f}, &L::CheckpointL8},
      {"Lift5_1UP", {0.4289551f, -15.52066f, 10.7f}, &L::CheckpointL9},
      {"Lift6_1UP", {0.4289551f, -15.59066f, 10.7f}, &L::CheckpointL10},
  };
  // This loop comes before the name test, so a trigger called "LiftDownCollider (5)" still resets
  // the lifts and shows the markers, then returns below.
  for (const Down& d : kDowns) {
    Tagged(d.lift).transform().setLocalPosition(d.at);
    (this->*d.marker)->SetActive(true);
  }
  const std::string& own = gameObject().name();
  const bool group1 = own == "LiftDownCollider" || own == "LiftDownCollider (1)" || own == "LiftDownCollider (2)";
  const bool group4 =
      own == "LiftDownCollider (9)" || own == "LiftDownCollider (10)" || own == "LiftDownCollider (11)";
  if (!group1 && !group4) return;
  Adstatement->SetActive(true);
  // The search goes up through the parents because a collider may sit on a child of the body's
  // object. If none is found, the throw skips the UI and marker steps below.
  eng::Require(other.gameObject().GetComponentInParent<eng::Rigidbody>(), "no rigid body").setVelocity({});
  MainHub().ClearUI();
  (group1 ? LiftDown1 : LiftDown4)->SetActive(false);
}

// The collider is unnamed because it has no bearing on the result; LiftDownScript switches the
// markers on again.
void LiftCheckpoint::OnTriggerEnter(eng::Collider&) { gameObject().SetActive(false); }
