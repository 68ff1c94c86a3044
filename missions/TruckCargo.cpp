/*
 * Holds the row tables and the one routine that applies them for the cargo triggers. An entry
 * handler passes its table to Run, which takes the entering object's name and hands both to
 * RunCargoRows. Rows refer to fields through pointers to members, so the same code switches the
 * objects of different classes. No progress is stored here: what has been loaded or built shows
 * only in which scene objects are active or destroyed.
 */
#include "missions/TruckCargo.h"

#include <span>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

ENG_NO_OPERATIONS(SoldierColl, eng::Component)
ENG_NO_OPERATIONS(BridgeColl, eng::Component)
ENG_NO_OPERATIONS(FenceColl, eng::Component)
ENG_NO_OPERATIONS(RampColl, eng::Component)
ENG_NO_OPERATIONS(BridgeColliderUnload, eng::Component)
ENG_NO_OPERATIONS(LoadCollider, eng::Component)
ENG_NO_OPERATIONS(LoadCollider2, eng::Component)
ENG_NO_OPERATIONS(BridgeBuilding, eng::Component)
ENG_NO_OPERATIONS(BridgeLoader, eng::Component)
const eng::ClassInfo& RampHidescript::StaticClass() {
  static const eng::ClassInfo info("RampHidescript", {eng::Op("showRamps", &RampHidescript::showRamps)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {

// Runs every row of a table that names the entering object.
template <class T>
void RunCargoRows(T& self, std::span<const CargoRow<T>> rows, std::string_view entering) {
  for (const CargoRow<T>& row : rows) {
    // The whole name must match: "Bridge White" does not pick the row of "Bridge White 2".
    if (row.name != entering) continue;
    // Slots a row leaves unfilled are null member pointers, so `field` has to be tested before
    // `self.*field` is formed. The second test skips a reference that holds no object.
    for (auto field : row.on)
      if (field && (self.*field)) (self.*field)->SetActive(true);
    for (auto field : row.off)
      if (field && (self.*field)) (self.*field)->SetActive(false);
    for (auto field : row.destroyed)
      if (field && (self.*field)) eng::Destroy((self.*field).get());
    // Depends only on the name match and the row's flag, so a row logs even when its objects are
    // missing.
    if (row.logs) eng::Log::Write(self.classInfo().name() + ": " + std::string(entering));
  }
}

// N is deduced from the array, so a table can grow without a count to update. T must agree for
// both arguments, so passing another class's table does not compile.
template <class T, size_t N>
void Run(T& self, const CargoRow<T> (&rows)[N], const eng::Collider& other) {
  RunCargoRows<T>(self, std::span<const CargoRow<T>>(rows, N), other.gameObject().name());
}

using S = SoldierColl;
// The last row fills all five `on` slots of CargoRow, as do the last rows of the next three
// tables; a sixth object there needs a larger array in the header.
const CargoRow<S> kSoldierRows[] = {
    {"Bridge White", {&S::SoldierOnTruck}, {&S::carriedSoldier}},
    {"Bridge Black", {&S::Soldier2OnTruck}, {&S::carriedSoldier2}},
    {"Bridge White 2", {&S::Soldier3OnTruck}, {&S::carriedSoldier3}},
    {"Bridge Black 2", {&S::Soldier4OnTruck}, {&S::carriedSoldier4}},
    {"Bridge White 3", {&S::Soldier5OnTruck}, {&S::carriedSoldier5}},
    {"Bridge Black 3", {&S::Soldier6OnTruck, &S::Up, &S::Down, &S::Left, &S::Right}, {&S::carriedSoldier6}},
};

using B = BridgeColl;
// The digits in the names do not follow the fields: "Box002 (1)" brings the first bridge and
// "Box001" the second.
const CargoRow<B> kBridgeRows[] = {
    {"Box002 (1)", {&B::BridgeOnTruck}, {&B::carriedBridge}},
    {"Box001", {&B::Bridge2OnTruck}, {&B::carriedBridge2}},
    {"Box003", {&B::Bridge3OnTruck, &B::Up, &B::Down, &B::Left, &B::Right}, {&B::carriedBridge3}},
};

using F = FenceColl;
const CargoRow<F> kFenceRows[] = {
    {"FenceOnHead1", {&F::FenceOnTruck}, {&F::carriedFence}},
    {"FenceOnHead2", {&F::Fence2OnTruck}, {&F::carriedFence2}},
    {"FenceOnHead3", {&F::Fence3OnTruck, &F::Up, &F::Down, &F::Left, &F::Right}, {&F::carriedFence3}},
};

using R = RampColl;
const CargoRow<R> kRampRows[] = {
    {"rampOnHead", {&R::RampOnTruck}, {&R::carriedRamp}},
    {"rampOnHead2", {&R::Ramp2OnTruck, &R::Up, &R::Down, &R::Left, &R::Right}, {&R::carriedRamp2}},
};

using U = BridgeColliderUnload;
// The reverse of the bridge loading rows: the carried section comes on and the one on the truck
// goes off. Soldiers 1, 3 and 5 stand for sections 1, 2 and 3.
const CargoRow<U> kUnloadRows[] = {
    {"Soldier1", {&U::carriedBridge}, {&U::BridgeOnTruck}},
    {"Soldier3", {&U::carriedBridge2}, {&U::Bridge2OnTruck}},
    {"Soldier5", {&U::carriedBridge3}, {&U::Bridge3OnTruck}},
};

const CargoRow<LoadCollider> kLoadRows[] = {
    {"Bridge Black", {&LoadCollider::BridgeOnHead}, {&LoadCollider::BridgeOnGround}},
};
const CargoRow<LoadCollider2> kLoad2Rows[] = {
    {"SecondLoaderW", {&LoadCollider2::BridgeOnHeadW}, {&LoadCollider2::BridgeOnGround}},
};

using G = BridgeBuilding;
// The braces are positional: on, off, destroyed, logs. "SoldierEnable" therefore writes two empty
// lists to reach its `false`. When "Soldier5" enters, five objects come on, Bridge3OnHead goes off
// and two soldiers are destroyed.
const CargoRow<G> kBuildRows[] = {
    {"Soldier1", {&G::ConstructedBridge1}, {&G::BridgeOnHead}},
    {"Soldier3", {&G::ConstructedBridge2}, {&G::Bridge2OnHead, &G::Soldier3, &G::Soldier4}},
    {"Soldier5",
     {&G::ConstructedBridge3, &G::BridgeBuilder1, &G::BridgeBuilder2, &G::BridgeBuilder3, &G::CESoldierObject},
     {&G::Bridge3OnHead},
     {&G::Soldier5, &G::Soldier6}},
    {"SoldierEnable",
     {&G::ControllEnableLeft, &G::ControllEnableRight, &G::ControllEnableForward, &G::ControllEnableBack},
     {},
     {},
     false},
};

void LogName(const eng::Collider& other) { eng::Log::Write("name:" + other.gameObject().name()); }

}  // namespace

void SoldierColl::OnTriggerEnter(eng::Collider& other) { Run(*this, kSoldierRows, other); }
void BridgeColl::OnTriggerEnter(eng::Collider& other) { Run(*this, kBridgeRows, other); }
void FenceColl::OnTriggerEnter(eng::Collider& other) { Run(*this, kFenceRows, other); }
void RampColl::OnTriggerEnter(eng::Collider& other) { Run(*this, kRampRows, other); }
void BridgeColliderUnload::OnTriggerEnter(eng::Collider& other) { Run(*this, kUnloadRows, other); }
void BridgeBuilding::OnTriggerEnter(eng::Collider& other) { Run(*this, kBuildRows, other); }
void LoadCollider::OnTriggerEnter(eng::Collider& other) {
  // A matching entry gives two log lines, "name:Bridge Black" and then "LoadCollider: Bridge
  // Black"; other names give just the first.
  LogName(other);
  Run(*this, kLoadRows, other);
}
void LoadCollider2::OnTriggerEnter(eng::Collider& other) {
  LogName(other);
  Run(*this, kLoad2Rows, other);
}

// Reacts to any collider, and uses `br1` without the test the table rows make, so the scene has to
// set it.
void BridgeLoader::OnTriggerEnter(eng::Collider&) { br1->SetActive(true); }

void RampHidescript::OnTriggerEnter(eng::Collider&) {
  Ramp1->SetActive(false);
  Ramp2->SetActive(false);
  // Entries at 0 s and 3 s start two routines: the first shows the ramps at 5 s and the second
  // repeats that at 8 s.
  StartCoroutine(showRamps());
}

eng::Routine RampHidescript::showRamps() {
  co_await eng::Wait(5.0);
  Ramp1->SetActive(true);
  Ramp2->SetActive(true);
}
