#pragma once
// The truck's cargo triggers: carriers bring soldiers, bridge sections,
// fences and ramps to the truck, whose bed shows each item as it arrives; at
// the site the sections are unloaded and the bridges built.
//
// One algorithm serves the eight trigger classes: when a collider enters,
// its object's name is compared with each row of the class's table in
// order; every matching row switches its objects on, then off, then
// destroys its own, and (all but the "SoldierEnable" row) logs
// "<class>: <name>". The last row of SoldierColl, BridgeColl, FenceColl and
// RampColl also shows the truck's four drive buttons Up, Down, Left, Right.
// Rows act whenever their name enters, in any order, again and again; a
// missing object leaves only its own switch out. LoadCollider and
// LoadCollider2 log "name:<name>" on every entry first.
//
// BridgeLoader shows `br1` at every entry; RampHidescript hides `Ramp1` and
// `Ramp2` at every entry and shows them 5 s later (each entry its own
// routine); StopCarScript does nothing in play.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// One row of a cargo table: the entering name and the fields it switches.
template <class T>
struct CargoRow {
  using Field = eng::Ref<eng::GameObject> T::*;
  std::string_view name;
  std::array<Field, 5> on{};
  std::array<Field, 3> off{};
  std::array<Field, 2> destroyed{};
  bool logs = true;
};

class SoldierColl : public eng::Component {
  ENG_COMPONENT(SoldierColl)
 public:
  eng::Ref<eng::GameObject> SoldierOnTruck, Soldier2OnTruck, Soldier3OnTruck, Soldier4OnTruck, Soldier5OnTruck,
      Soldier6OnTruck;
  eng::Ref<eng::GameObject> carriedSoldier, carriedSoldier2, carriedSoldier3, carriedSoldier4, carriedSoldier5,
      carriedSoldier6;
  eng::Ref<eng::GameObject> Up, Down, Left, Right;
  void OnTriggerEnter(eng::Collider& other) override;
};

class BridgeColl : public eng::Component {
  ENG_COMPONENT(BridgeColl)
 public:
  eng::Ref<eng::GameObject> BridgeOnTruck, Bridge2OnTruck, Bridge3OnTruck;
  eng::Ref<eng::GameObject> carriedBridge, carriedBridge2, carriedBridge3;
  eng::Ref<eng::GameObject> Up, Down, Left, Right;
  void OnTriggerEnter(eng::Collider& other) override;
};

class FenceColl : public eng::Component {
  ENG_COMPONENT(FenceColl)
 public:
  eng::Ref<eng::GameObject> FenceOnTruck, Fence2OnTruck, Fence3OnTruck;
  eng::Ref<eng::GameObject> carriedFence, carriedFence2, carriedFence3;
  eng::Ref<eng::GameObject> Up, Down, Left, Right;
  void OnTriggerEnter(eng::Collider& other) override;
};

class RampColl : public eng::Component {
  ENG_COMPONENT(RampColl)
 public:
  eng::Ref<eng::GameObject> RampOnTruck, Ramp2OnTruck;
  eng::Ref<eng::GameObject> carriedRamp, carriedRamp2;
  eng::Ref<eng::GameObject> Up, Down, Left, Right;
  void OnTriggerEnter(eng::Collider& other) override;
};

class BridgeColliderUnload : public eng::Component {
  ENG_COMPONENT(BridgeColliderUnload)
 public:
  eng::Ref<eng::GameObject> BridgeOnTruck, Bridge2OnTruck, Bridge3OnTruck;
  eng::Ref<eng::GameObject> carriedBridge, carriedBridge2, carriedBridge3;
  void OnTriggerEnter(eng::Collider& other) override;
};

class LoadCollider : public eng::Component {
  ENG_COMPONENT(LoadCollider)
 public:
  eng::Ref<eng::GameObject> BridgeOnHead, BridgeOnGround;
  void OnTriggerEnter(eng::Collider& other) override;
};

class LoadCollider2 : public eng::Component {
  ENG_COMPONENT(LoadCollider2)
 public:
  eng::Ref<eng::GameObject> BridgeOnHeadW, BridgeOnGround;
  void OnTriggerEnter(eng::Collider& other) override;
};

class BridgeBuilding : public eng::Component {
  ENG_COMPONENT(BridgeBuilding)
 public:
  eng::Ref<eng::GameObject> BridgeOnHead, Bridge2OnHead, Bridge3OnHead;
  eng::Ref<eng::GameObject> ConstructedBridge1, ConstructedBridge2, ConstructedBridge3;
  eng::Ref<eng::GameObject> Soldier3, Soldier4, Soldier5, Soldier6;
  eng::Ref<eng::GameObject> BridgeBuilder1, BridgeBuilder2, BridgeBuilder3;
  eng::Ref<eng::GameObject> CESoldierObject;
  eng::Ref<eng::GameObject> ControllEnableLeft, ControllEnableRight, ControllEnableForward, ControllEnableBack;
  void OnTriggerEnter(eng::Collider& other) override;
};

class BridgeLoader : public eng::Component {
  ENG_COMPONENT(BridgeLoader)
 public:
  eng::Ref<eng::GameObject> br1;
  void OnTriggerEnter(eng::Collider& other) override;
};

class RampHidescript : public eng::Component {
  ENG_COMPONENT(RampHidescript)
 public:
  eng::Ref<eng::GameObject> Ramp1, Ramp2;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Routine showRamps();
};

class StopCarScript : public eng::Component {
  ENG_COMPONENT_NO_OPS(StopCarScript, eng::Component)
 public:
  eng::Ref<eng::GameObject> BridgeBuilder, FenceBuilder;
};
