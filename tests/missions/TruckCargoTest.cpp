/*
 * Tests the truck missions: loading cargo, counting deliveries, final parking, hidden ramps, and a
 * car that collects items and breaks drums. CargoLevel moves named bodies into one trigger spot
 * and out again, and the derived levels add a delivery site or a row of pickups. A test or its
 * level first sets `place`, then Open builds the scene, after which bodies are moved and the shown
 * objects, texts, counters and log are compared. Pickup count and stored velocity are static and
 * outlive a scene, so some tests fill them with old values beforehand to see them reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ObjectiveLevel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "missions/CollectAndBreak.h"
#include "missions/DeliveryCounter.h"
#include "missions/TruckCargo.h"
#include "scenes/CityStreets.h"
#include "shell/GameDialogs_qx08.h"

namespace {

// A sphere body named `name` far from everything, to be moved into triggers.
eng::GameObject& Carrier(eng::World& w, const std::string& name, const std::string& tag = "Untagged") {
  eng::GameObject& o = w.CreateObject(name);
  o.setTag(tag);
  o.transform().setPosition({0.0f, 50.0f, -100.0f});
  // Without gravity it hangs where it is put, 50 up, until a test moves it into a trigger.
  o.AddComponent<eng::Rigidbody>()->setUseGravity(false);
  o.AddComponent<eng::SphereCollider>()->setRadius(0.3f);
  return o;
}

const eng::Vector3 kSpot{30.0f, 1.0f, 30.0f};
// 30 units from the spot, far outside the 2-unit trigger, so going there ends the contact.
const eng::Vector3 kAway{30.0f, 1.0f, 60.0f};

struct CargoLevel : ObjectiveLevel {
  // Moves a body into the trigger at kSpot and out again (it may be
  // switched off meanwhile: it is moved all the same; destroyed, it stays).
  void Enter(eng::GameObject& o) {
    // The entry may destroy the carrier. A Ref can be tested for that afterwards, where a raw
    // pointer would dangle.
    eng::Ref<eng::Rigidbody> body(o.GetComponent<eng::Rigidbody>());
    body->setPosition(kSpot);
    Frames(2);
    if (body) body->setPosition(kAway);
    // Lets the exit register, so that the next Enter counts as a new entry.
    Frames(2);
  }
  void Enter(const char* name) { Enter(Obj(name)); }
  // Gives 0 or 1 from whether the panel is visible; it does not count repeated game overs.
  int GameOvers() const { return parts.hub->gameover->activeSelf() ? 1 : 0; }
};

using Wire = std::function<eng::Ref<eng::GameObject>(const char*)>;

// Puts the script under test on a fresh trigger at kSpot, the place Enter moves bodies to.
template <class T>
T& CargoTrigger(eng::World& w) {
  return *scenes::BuildTriggerBox(w, "Cargo", kSpot, {2, 2, 2}).AddComponent<T>();
}

// Turns the field's name into the object's name: WIRE(Up) becomes c.Up = m("Up"). It relies on
// locals called c and m in the function that uses it.
#define WIRE(field) c.field = m(#field)

// Each cargo class with every field on an object named after the field.
const std::vector<std::function<void(eng::World&, const Wire&)>> kCargo = {
    [](eng::World& w, const Wire& m) {
      auto& c = CargoTrigger<SoldierColl>(w);
      WIRE(SoldierOnTruck); WIRE(Soldier2OnTruck); WIRE(Soldier3OnTruck); WIRE(Soldier4OnTruck);
      WIRE(Soldier5OnTruck); WIRE(Soldier6OnTruck); WIRE(carriedSoldier); WIRE(carriedSoldier2);
      WIRE(carriedSoldier3); WIRE(carriedSoldier4); WIRE(carriedSoldier5); WIRE(carriedSoldier6);
      WIRE(Up); WIRE(Down); WIRE(Left); WIRE(Right);
    },
    [](eng::World& w, const Wire& m) {
      auto& c = CargoTrigger<BridgeColl>(w);
      WIRE(BridgeOnTruck); WIRE(Bridge2OnTruck); WIRE(Bridge3OnTruck); WIRE(carriedBridge);
      WIRE(carriedBridge2); WIRE(carriedBridge3); WIRE(Up); WIRE(Down); WIRE(Left); WIRE(Right);
    },
    [](eng::World& w, const Wire& m) {
      auto& c = CargoTrigger<FenceColl>(w);
      WIRE(FenceOnTruck); WIRE(Fence2OnTruck); WIRE(Fence3OnTruck); WIRE(carriedFence);
      WIRE(carriedFence2); WIRE(carriedFence3); WIRE(Up); WIRE(Down); WIRE(Left); WIRE(Right);
    },
    [](eng::World& w, const Wire& m) {
      auto& c = CargoTrigger<RampColl>(w);
      WIRE(RampOnTruck); WIRE(Ramp2OnTruck); WIRE(carriedRamp); WIRE(carriedRamp2);
      WIRE(Up); WIRE(Down); WIRE(Left); WIRE(Right);
    },
    [](eng::World& w, const Wire& m) {
      auto& c = CargoTrigger<BridgeColliderUnload>(w);
      WIRE(BridgeOnTruck); WIRE(Bridge2OnTruck); WIRE(Bridge3OnTruck);
      WIRE(carriedBridge); WIRE(carriedBridge2); WIRE(carriedBridge3);
    },
    [](eng::World& w, const Wire& m) {
      auto& c = CargoTrigger<LoadCollider>(w);
      WIRE(BridgeOnHead); WIRE(BridgeOnGround);
    },
    [](eng::World& w, const Wire& m) {
      auto& c = CargoTrigger<LoadCollider2>(w);
      WIRE(BridgeOnHeadW); WIRE(BridgeOnGround);
    },
    [](eng::World& w, const Wire& m) {
      auto& c = CargoTrigger<BridgeBuilding>(w);
      WIRE(BridgeOnHead); WIRE(Bridge2OnHead); WIRE(Bridge3OnHead); WIRE(ConstructedBridge1);
      WIRE(ConstructedBridge2); WIRE(ConstructedBridge3); WIRE(Soldier3); WIRE(Soldier4); WIRE(Soldier5);
      WIRE(Soldier6); WIRE(BridgeBuilder1); WIRE(BridgeBuilder2); WIRE(BridgeBuilder3); WIRE(CESoldierObject);
      WIRE(ControllEnableLeft); WIRE(ControllEnableRight); WIRE(ControllEnableForward); WIRE(ControllEnableBack);
    },
};

#undef WIRE

// The values index kCargo, so both must keep the same order: kUnload is 4 and picks the
// BridgeColliderUnload entry.
enum Kind { kSoldier, kBridge, kFence, kRamp, kUnload, kLoad, kLoad2, kBuild };

// What one entry does: `on` (hidden before) show, `off` (shown before)
// hide, `still` (hidden before) stay hidden, `destroyed` go.
struct CargoCase {
  Kind kind;
  const char* entering;
  // Object names equal field names, so a misspelt one makes made.at() throw for the first three
  // lists; `destroyed` is checked through Shown alone.
  std::vector<const char*> on, off, still, destroyed;
  const char* log;  // null: the entry writes no row line
};

}  // namespace

// Runs every row twice in its own scene, so a script that answers just the first entry fails on
// the second pass.
TEST_F(CargoLevel, EachCargoRowSwitchesItsObjectsForItsNameOnlyAndAgainOnEveryEntry) {
  const std::vector<CargoCase> cases = {
      {kSoldier, "Bridge White", {"SoldierOnTruck"}, {"carriedSoldier"}, {"Up", "Soldier2OnTruck"}, {},
       "SoldierColl: Bridge White"},
      {kSoldier, "Bridge Black 3", {"Soldier6OnTruck", "Up", "Down", "Left", "Right"}, {"carriedSoldier6"}, {}, {},
       "SoldierColl: Bridge Black 3"},
      {kBridge, "Box002 (1)", {"BridgeOnTruck"}, {"carriedBridge"}, {"Right"}, {}, "BridgeColl: Box002 (1)"},
      {kBridge, "Box003", {"Bridge3OnTruck", "Up", "Down", "Left", "Right"}, {"carriedBridge3"}, {}, {},
       "BridgeColl: Box003"},
      {kFence, "FenceOnHead2", {"Fence2OnTruck"}, {"carriedFence2"}, {"Left"}, {}, "FenceColl: FenceOnHead2"},
      {kFence, "FenceOnHead3", {"Fence3OnTruck", "Up", "Down", "Left", "Right"}, {"carriedFence3"}, {}, {},
       "FenceColl: FenceOnHead3"},
      {kRamp, "rampOnHead2", {"Ramp2OnTruck", "Up", "Down", "Left", "Right"}, {"carriedRamp2"}, {}, {},
       "RampColl: rampOnHead2"},
      {kUnload, "Soldier3", {"carriedBridge2"}, {"Bridge2OnTruck"}, {"carriedBridge"}, {},
       "BridgeColliderUnload: Soldier3"},
      {kLoad, "Bridge Black", {"BridgeOnHead"}, {"BridgeOnGround"}, {}, {}, "name:Bridge Black"},
      {kLoad2, "SecondLoaderW", {"BridgeOnHeadW"}, {"BridgeOnGround"}, {}, {}, "name:SecondLoaderW"},
      {kBuild, "Soldier3", {"ConstructedBridge2"}, {"Bridge2OnHead", "Soldier3", "Soldier4"}, {}, {},
       "BridgeBuilding: Soldier3"},
      {kBuild, "Soldier5",
       {"ConstructedBridge3", "BridgeBuilder1", "BridgeBuilder2", "BridgeBuilder3", "CESoldierObject"},
       {"Bridge3OnHead"}, {}, {"Soldier5", "Soldier6"}, "BridgeBuilding: Soldier5"},
      {kBuild, "SoldierEnable",
       {"ControllEnableLeft", "ControllEnableRight", "ControllEnableForward", "ControllEnableBack"}, {}, {}, {},
       nullptr},
      {kSoldier, "Box001", {}, {}, {"SoldierOnTruck", "Soldier2OnTruck", "Up"}, {}, nullptr},
      {kLoad2, "Bridge Black", {}, {}, {"BridgeOnHeadW"}, {}, "name:Bridge Black"},
  };
  for (const CargoCase& c : cases) {
    SCOPED_TRACE(c.entering);
    std::map<std::string, eng::GameObject*> made;
    eng::GameObject* carrier = nullptr;
    // Captures this iteration's locals by reference, which is sound because Open runs the function
    // within the same iteration.
    place = [&](eng::World& w) {
      carrier = &Carrier(w, c.entering);
      // The carrier is the field's own object when they share the name.
      kCargo[c.kind](w, [&](const char* name) {
        // For "Soldier3" entering BridgeBuilding, the field Soldier3 must be the very body that
        // enters, because the row hides it. Comparing through std::string compares the text and
        // not the pointers.
        made[name] = name == std::string(c.entering) ? carrier : &w.CreateObject(name);
        return eng::Ref<eng::GameObject>(made[name]);
      });
    };
    Open(5);
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass);
      // Puts the opposite of the expected result in place before each pass, so the entry itself
      // has to make the change. It also brings back a carrier that the first pass switched off.
      for (const char* n : c.on) made.at(n)->SetActive(false);
      for (const char* n : c.still) made.at(n)->SetActive(false);
      for (const char* n : c.off) made.at(n)->SetActive(true);
      // Drops the first pass's lines, so the log check needs a new one from this entry.
      eng::Log::Clear();
      Enter(*carrier);
      for (const char* n : c.on) EXPECT_TRUE(Shown(n)) << n;
      for (const char* n : c.off) EXPECT_FALSE(Shown(n)) << n;
      for (const char* n : c.still) EXPECT_FALSE(Shown(n)) << n;
      for (const char* n : c.destroyed) EXPECT_FALSE(Shown(n)) << n;
      if (c.log) {
        EXPECT_TRUE(eng::Log::Contains(c.log));
      }
      if (!c.log) {
        // Row lines have the form "SoldierColl: Bridge White", so the colon, space and name
        // together must be missing.
        EXPECT_FALSE(eng::Log::Contains(std::string(": ") + c.entering));
      }
      // Destroyed objects cannot be set up again, and in that row the carrier itself is one of
      // them.
      if (!c.destroyed.empty()) break;
    }
  }
}

namespace {

struct DeliveryLevel : CargoLevel {
  DeliveryLevel() {
    place = [](eng::World& w) {
      auto* goal = scenes::BuildTriggerBox(w, "DeliverySite", kSpot, {2, 2, 2}).AddComponent<Failsucess>();
      goal->trucktext = w.CreateObject("TruckText").AddComponent<eng::Text>();
      goal->drumtext = w.CreateObject("DrumText").AddComponent<eng::Text>();
      goal->totaltruck = 3;  // kept below build index 3
      // One body for each name the site tells apart: "Basee" counts as a truck, "Cylinder021" as a
      // drum, and "Base" ends the game.
      for (const char* n : {"Basee", "Cylinder021", "Base"}) Carrier(w, n);
    };
  }
  // Looked up anew on each call, since every Open brings a new scene and a kept reference would go
  // stale.
  Failsucess& Goal() { return *Obj("DeliverySite").GetComponent<Failsucess>(); }
  // The player's car is held by making its body kinematic.
  bool Frozen() { return parts.car->GetComponent<eng::Rigidbody>()->isKinematic(); }
};

}  // namespace

TEST_F(DeliveryLevel, EachBuildIndexNeedsItsTrucksAndDrumsAndWinsOnce) {
  struct Case {
    int index, trucks, drums;
  };
  for (const Case& c : {Case{3, 0, 4}, Case{4, 0, 10}, Case{5, 1, 5}, Case{6, 2, 8}, Case{12, 2, 8}}) {
    SCOPED_TRACE(c.index);
    Open(c.index);
    EXPECT_EQ(Goal().trucktext->text, "0/" + std::to_string(c.trucks));
    EXPECT_EQ(Goal().drumtext->text, "0/" + std::to_string(c.drums));
    // Stops one drum short and then brings all the trucks, so the last drum decides. For index 5
    // that is 4 drums, 1 truck, no win yet, then the fifth drum.
    for (int i = 0; i < c.drums - 1; ++i) Enter("Cylinder021");
    for (int i = 0; i < c.trucks; ++i) Enter("Basee");
    EXPECT_FALSE(Succeeded());
    EXPECT_FALSE(Frozen());
    Enter("Cylinder021");
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(Goal().drumtext->text, std::to_string(c.drums) + "/" + std::to_string(c.drums));
    EXPECT_TRUE(eng::Log::Contains("triger-Cylinder021"));
    // The mission is over: a later "Base" is no game over.
    eng::Time::setTimeScale(1.0f);
    // The time scale was put back to 1 so that this entry is simulated at normal speed, whatever
    // the win did to it.
    Enter("Base");
    EXPECT_EQ(GameOvers(), 0);
  }
}

TEST_F(DeliveryLevel, BelowIndexThreeNothingWinsAndTheSceneTargetStays) {
  Open(2);
  // Twelve drums against a target of 0 and still no win: at this index, reaching the numbers is
  // not enough. The truck target remains the 3 set in the scene.
  for (int i = 0; i < 12; ++i) Enter("Cylinder021");
  Enter("Basee");
  EXPECT_FALSE(Succeeded());
  EXPECT_EQ(Goal().trucktext->text, "1/3");
  EXPECT_EQ(Goal().drumtext->text, "12/0");
}

TEST_F(DeliveryLevel, AGameOverEndsTheMissionSoLaterDeliveriesDoNotWin) {
  Open(5);
  Enter("Base");
  EXPECT_EQ(GameOvers(), 1);
  EXPECT_TRUE(Frozen());
  for (int i = 0; i < 5; ++i) Enter("Cylinder021");
  Enter("Basee");
  // Both goals are met after the game over, so the missing success comes from the ended mission
  // and not from a short count.
  EXPECT_TRUE(Goal().checkdrum && Goal().checktruck);
  EXPECT_FALSE(Succeeded());
}

TEST_F(CargoLevel, TheFinalParkingStopsOnlyTheTruckAndWins) {
  place = [](eng::World& w) {
    auto* park = scenes::BuildTriggerBox(w, "FinalParking", kSpot, {2, 2, 2}).AddComponent<ParkingScript>();
    park->TruckBridge = &Carrier(w, "TruckBridge");
    Carrier(w, "OtherCar");
  };
  Open(8);
  Obj("OtherCar").GetComponent<eng::Rigidbody>()->setVelocity({0, 0, 1});
  // The other car enters first, while the mission is still open, so the absence of a win means
  // that it was refused.
  Enter("OtherCar");
  EXPECT_FALSE(Succeeded());
  // Put leaves the truck inside the trigger, where Enter would move it out again; its speed is
  // read while it stands there.
  Put("TruckBridge", kSpot);
  Obj("TruckBridge").GetComponent<eng::Rigidbody>()->setVelocity({0, 0, 1});
  Frames(2);
  EXPECT_TRUE(Succeeded());
  EXPECT_NEAR(Obj("TruckBridge").GetComponent<eng::Rigidbody>()->velocity().magnitude(), 0.0f, 1e-4f);
}

TEST_F(CargoLevel, TheRampsComeBackFiveSecondsAfterEachEntry) {
  place = [](eng::World& w) {
    auto* hide = scenes::BuildTriggerBox(w, "RampHide", kSpot, {2, 2, 2}).AddComponent<RampHidescript>();
    hide->Ramp1 = &w.CreateObject("Ramp1");
    hide->Ramp2 = &w.CreateObject("Ramp2");
    Carrier(w, "Truck");
  };
  Open(5);
  // Addresses are taken while the ramps are still shown; the checks below then need no lookup of
  // hidden objects.
  eng::GameObject* ramps[] = {&Obj("Ramp1"), &Obj("Ramp2")};
  Enter("Truck");
  Seconds(2);
  Enter("Truck");
  EXPECT_FALSE(ramps[0]->activeSelf() || ramps[1]->activeSelf());
  // Each Enter takes four frames, 0.08 s, so this look comes about 4.96 s after the first entry
  // and the next at 5.16 s.
  Seconds(2.8);
  EXPECT_FALSE(ramps[0]->activeSelf());
  Seconds(0.2);  // 5 s after the first entry
  EXPECT_TRUE(ramps[0]->activeSelf() && ramps[1]->activeSelf());
  // Hidden by hand, so that the second entry's own timer has something to bring back. It is due
  // near 7.08 s and checked at about 7.36 s.
  ramps[0]->SetActive(false);
  Seconds(2.2);  // 5 s after the second
  EXPECT_TRUE(ramps[0]->activeSelf());
}

TEST_F(CargoLevel, TheBridgeLoaderShowsItsSectionForAnyBody) {
  place = [](eng::World& w) {
    auto* loader = scenes::BuildTriggerBox(w, "Loader", kSpot, {2, 2, 2}).AddComponent<BridgeLoader>();
    loader->br1 = &w.CreateObject("br1");
    // Off at the start, so the entry must be what shows it.
    loader->br1->SetActive(false);
    Carrier(w, "Anything");
  };
  Open(5);
  Enter("Anything");
  EXPECT_TRUE(Shown("br1"));
}

namespace {

// The manager's car "PlayerCar" collects; items wait in a row along x.
struct CollectLevel : CargoLevel {
  // One more than the fifteen needed to win, which leaves an item for testing a second win.
  static constexpr int kItems = 16;
  CollectLevel() {
    place = [](eng::World& w) {
      eng::GameObject* car = w.Find("PlayerCar");
      car->AddComponent<eng::AudioSource>();
      auto* pick = car->AddComponent<PickUp>();
      pick->countText = w.CreateObject("CountText").AddComponent<eng::Text>();
      pick->Explosion = &w.CreateObject("Explosion");
      pick->Explosion->SetActive(false);
      pick->ExplosionClip = {"boom", 1.0f};
      pick->ups = &w.CreateObject("Ups");
      pick->ups->SetActive(false);
      for (int i = 0; i < kItems; ++i) Item(w, "Item" + std::to_string(i), "Pick Up", i);
      // The two special objects continue the row at places 16 and 17, so Collect(kItems) and
      // Collect(kItems + 1) reach them.
      Item(w, "Plain", "Untagged", kItems);
      Item(w, "Lift", "GoUp", kItems + 1);
      scenes::BuildTriggerBox(w, "SpeedGate", {-30.0f, 1.0f, 0.0f}, {3, 3, 1}).AddComponent<VelocityCollider>();
      scenes::BuildTriggerBox(w, "StopGate", {-30.0f, 1.0f, 20.0f}, {3, 3, 1}).AddComponent<Velocityzero>();
      eng::GameObject& drum = w.CreateObject("Drum");
      // 0.75 is half the drum's height of 1.5, so its base is at y = 0.
      drum.transform().setPosition({-60.0f, 0.75f, 0.0f});
      drum.AddComponent<eng::BoxCollider>()->setSize({1.0f, 1.5f, 1.0f});
      drum.AddComponent<DrumCollider>();
      Carrier(w, "Stranger");
    };
  }
  static void Item(eng::World& w, const std::string& name, const char* tag, int k) {
    eng::GameObject& o = w.CreateObject(name);
    o.setTag(tag);
    // Six units apart, to keep the car on one item at a time: item 0 is at x = 30 and item 14 at x
    // = 114.
    o.transform().setPosition({30.0f + 6.0f * static_cast<float>(k), 1.0f, 30.0f});
    auto* s = o.AddComponent<eng::SphereCollider>();
    s->setRadius(0.5f);
    s->setIsTrigger(true);
  }
  void Collect(int k) {
    Put("PlayerCar", {30.0f + 6.0f * static_cast<float>(k), 0.5f, 30.0f});
    Frames(2);
  }
  // The body runs into the drum from half a unit off at `speed`.
  void Ram(const char* body, float speed, float halfWidth) {
    // The drum's near face is at -60.5. A car of half width 1 starts with its centre at -62 and
    // its front at -61, half a unit short. At speed 3 the 20 frames allow 1.2 units, enough to
    // hit.
    Put(body, {-61.0f - halfWidth, body == std::string("PlayerCar") ? 0.05f : 0.75f, 0.0f});
    Obj(body).GetComponent<eng::Rigidbody>()->setVelocity({speed, 0, 0});
    Frames(20);
  }
};

}  // namespace

TEST_F(CollectLevel, TheFifteenthPickupWinsOnceAndOnlyTaggedItemsCount) {
  // Set before Open, because the scene's start is what must clear it.
  PickUp::totalCollectedBottles = 9;  // left by an earlier scene
  Open(9);
  EXPECT_EQ(PickUp::totalCollectedBottles, 0);
  Collect(kItems);  // untagged
  EXPECT_EQ(PickUp::totalCollectedBottles, 0);
  EXPECT_TRUE(Shown("Plain"));
  for (int k = 0; k < 14; ++k) Collect(k);
  EXPECT_EQ(PickUp::totalCollectedBottles, 14);
  EXPECT_FALSE(Shown("Item3"));
  EXPECT_TRUE(Shown("Explosion"));
  EXPECT_EQ(Obj("CountText").GetComponent<eng::Text>()->text, "Cars:14");
  EXPECT_FALSE(Succeeded());
  Collect(14);
  EXPECT_TRUE(Succeeded());
  const int shows = Interstitials();
  // Puts the counter back by hand so that item 15 makes it reach fifteen a second time. The
  // unchanged number of interstitials shows that success was not run again.
  PickUp::totalCollectedBottles = 14;  // spent by a drum, then the fifteenth again
  Collect(15);
  EXPECT_EQ(Interstitials(), shows);  // no second success call
}

TEST_F(CollectLevel, AGoUpContactShowsTheLiftHintForTwentySeconds) {
  Open(5);
  Collect(kItems + 1);
  EXPECT_TRUE(eng::Log::Contains("function call"));
  EXPECT_TRUE(Shown("Ups"));
  // With the two frames in Collect the looks fall at about 19.94 s and 20.14 s, on either side of
  // the twenty seconds.
  Seconds(19.9);
  EXPECT_TRUE(Shown("Ups"));
  Seconds(0.2);
  EXPECT_FALSE(Shown("Ups"));
}

TEST_F(CollectLevel, DrumsBreakForThePlayersCarWhenTheCountAllowsAndGiveTheStoredSpeedBack) {
  struct Case {
    int index, have;
    bool breaks;
    int left;
  };
  // The price depends on the build index: 1 at index 3, 2 at index 4 and 3 at index 6, where 4
  // collected leave 1. At 5 and 7 the drum holds whatever the count, and nothing is spent.
  for (const Case& c : {Case{4, 1, false, 1}, Case{4, 2, true, 0}, Case{3, 1, true, 0}, Case{6, 4, true, 1},
                        Case{5, 2, false, 2}, Case{7, 9, false, 9}}) {
    // Packs both numbers into one: 402 means index 4 with 2 collected.
    SCOPED_TRACE(c.index * 100 + c.have);
    Open(c.index);
    Put("PlayerCar", {-30.0f, 0.5f, -2.0f});
    // From z = -2 at speed 6 the 20 frames carry the car 2.4 units, through the gate at z = 0,
    // which stores its velocity.
    Obj("PlayerCar").GetComponent<eng::Rigidbody>()->setVelocity({0, 0, 6});
    Frames(20);
    EXPECT_NEAR(VelocityCollider::currentVelocity.get().z, 6.0f, 0.5f);
    // Has to follow Open, which resets the count to 0.
    PickUp::totalCollectedBottles = c.have;
    Ram("PlayerCar", 3.0f, 1.0f);
    EXPECT_EQ(Shown("Drum"), !c.breaks);
    EXPECT_EQ(PickUp::totalCollectedBottles, c.left);
    EXPECT_TRUE(eng::Log::Contains("bcount:" + std::to_string(c.have) + ",loadedlevel=" + std::to_string(c.index)));
    if (c.breaks) {
      // Ram sends the car along x with no z speed, so a z speed above 4 can just come from the
      // stored velocity of about 6.
      EXPECT_GT(Obj("PlayerCar").GetComponent<eng::Rigidbody>()->velocity().z, 4.0f);
    }
  }
}

TEST_F(CollectLevel, AnyOtherBodyMeetsASolidDrumAndTheStoredSpeedStartsAtZero) {
  VelocityCollider::currentVelocity = eng::Vector3{1, 2, 3};  // left by an earlier scene
  Open(4);
  EXPECT_EQ(VelocityCollider::currentVelocity.get(), eng::Vector3{});
  // More than the 2 that a drum costs at index 4, so the drum stands because of who hits it and
  // not for lack of pickups.
  PickUp::totalCollectedBottles = 5;
  Ram("Stranger", 3.0f, 0.3f);
  EXPECT_TRUE(Shown("Drum"));
  EXPECT_EQ(PickUp::totalCollectedBottles, 5);
  // Places the stranger inside the stop gate and gives it speed there, which the gate must take
  // away within two frames.
  Put("Stranger", {-30.0f, 1.0f, 20.0f});
  Obj("Stranger").GetComponent<eng::Rigidbody>()->setVelocity({0, 0, 4});
  Frames(2);
  EXPECT_NEAR(Obj("Stranger").GetComponent<eng::Rigidbody>()->velocity().magnitude(), 0.0f, 1e-3f);
}
