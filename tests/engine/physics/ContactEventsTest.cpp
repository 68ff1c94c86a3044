#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "../core/AllocationCounter.h"
#include "PhysicsTestScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace eng;
using physics_test::Recorder;
using physics_test::Scene;
using Log = std::vector<std::string>;

TEST(ContactEvents, FallingBodyLandsOnBoxWithOneEnter) {
  Scene s;
  s.Listen(s.Floor().gameObject());
  auto& ball = s.Ball("ball", {0, 3, 0});
  s.Body(ball);
  Recorder& r = s.Listen(ball.gameObject());
  s.Steps(150);
  EXPECT_EQ(s.log, (Log{"floor.CollisionEnter(ball)", "ball.CollisionEnter(floor)"}));
  EXPECT_GT(r.stays, 50);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
  ASSERT_FALSE(r.last.contacts.empty());
  const ContactPoint& cp = r.last.contacts.front();
  EXPECT_GT(cp.normal.y, 0.99f);  // away from the floor, towards the ball
  EXPECT_EQ(cp.thisCollider, &ball);
  EXPECT_EQ(cp.otherCollider->gameObject().name(), "floor");
  EXPECT_EQ(r.last.rigidbody, nullptr);
  EXPECT_EQ(r.last.otherBodyObject, nullptr);
}

// One row per contact rule: build a scene, settle, act, settle, compare what
// was heard after the first settle.
struct RuleCase {
  const char* name;
  std::function<void(Scene&)> build;
  std::function<void(Scene&)> act;
  Log expected;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class ContactRules : public ::testing::TestWithParam<RuleCase> {};

GameObject& obj(Scene& s, const char* name) { return *s.named.at(name); }

const RuleCase kRules[] = {
    {"TriggerSwitchedOnAroundRestingBody",
     [](Scene& s) {
       s.Floor();
       auto& ball = s.Ball("ball", {0, 0.5f, 0});
       s.Body(ball);
       s.Listen(ball.gameObject());
       auto& zone = s.Box("zone", {0, 1, 0}, {3, 1.8f, 3}, true);  // clear of the floor
       s.Listen(zone.gameObject());
       zone.gameObject().SetActive(false);
     },
     [](Scene& s) { obj(s, "zone").SetActive(true); },
     {"ball.TriggerEnter(zone)", "zone.TriggerEnter(ball)"}},
    {"ColliderEnabledInsideTrigger",
     [](Scene& s) {
       s.Listen(s.Box("zone", {}, {3, 3, 3}, true).gameObject());
       auto& b = s.Block("block", {});
       s.Listen(b.gameObject());
       b.setEnabled(false);
     },
     [](Scene& s) { obj(s, "block").GetComponent<BoxCollider>()->setEnabled(true); },
     {"zone.TriggerEnter(block)", "block.TriggerEnter(zone)"}},
    {"DeactivatingInsideTriggerRaisesNoExit",
     [](Scene& s) {
       s.Box("zone", {}, {3, 3, 3}, true);
       s.Listen(s.Block("block", {}).gameObject());
     },
     [](Scene& s) { obj(s, "block").SetActive(false); },
     {}},
    {"DisablingInsideTriggerRaisesNoExit",
     [](Scene& s) {
       s.Listen(s.Box("zone", {}, {3, 3, 3}, true).gameObject());
       s.Block("block", {});
     },
     [](Scene& s) { obj(s, "block").GetComponent<BoxCollider>()->setEnabled(false); },
     {}},
    {"DestroyingInsideTriggerRaisesNoExit",
     [](Scene& s) {
       s.Listen(s.Box("zone", {}, {3, 3, 3}, true).gameObject());
       s.Block("block", {});
     },
     [](Scene& s) { Destroy(&obj(s, "block")); },
     {}},
    {"LeavingTriggerRaisesExit",
     [](Scene& s) {
       s.Listen(s.Box("zone", {}, {3, 3, 3}, true).gameObject());
       s.Block("block", {});
     },
     [](Scene& s) { obj(s, "block").transform().setPosition({10, 0, 0}); },
     {"zone.TriggerExit(block)"}},
    {"TriggerTriggerPairsCount",
     [](Scene& s) {
       s.Listen(s.Box("zone", {}, {3, 3, 3}, true).gameObject());
       s.Block("probe", {10, 0, 0}, true);
     },
     [](Scene& s) { obj(s, "probe").transform().setPosition({}); },
     {"zone.TriggerEnter(probe)"}},
    {"KinematicBodyEnteringTriggerCounts",
     [](Scene& s) {
       s.Listen(s.Box("zone", {}, {3, 3, 3}, true).gameObject());
       s.Body(s.Box("mover", {10, 0, 0})).setIsKinematic(true);
     },
     [](Scene& s) { obj(s, "mover").transform().setPosition({}); },
     {"zone.TriggerEnter(mover)"}},
    {"DisabledComponentHearsNothing",
     [](Scene& s) {
       auto& zone = s.Box("zone", {}, {3, 3, 3}, true);
       s.Listen(zone.gameObject()).setEnabled(false);
       s.Block("probe", {10, 0, 0});
     },
     [](Scene& s) { obj(s, "probe").transform().setPosition({}); },
     {}},
    {"ChildColliderReportsToItsBodyObject",
     [](Scene& s) {
       s.Floor();
       auto& car = s.Object("car", {0, 2, 0});
       s.With<Rigidbody>(car);
       s.Listen(car);
       auto& wheel = s.Object("wheel", {0, 2, 0}, &car.transform());
       s.With<SphereCollider>(wheel);
       s.Listen(wheel);
     },
     [](Scene&) {},
     {"wheel.CollisionEnter(floor)", "car.CollisionEnter(floor)"}},
    {"IgnoredLayerPairNeverTouches",
     [](Scene& s) {
       Physics::IgnoreLayerCollision(8, 9);
       s.Listen(s.Box("zone", {}, {3, 3, 3}, true).gameObject()).gameObject().setLayer(8);
       s.Block("probe", {10, 0, 0}).gameObject().setLayer(9);
     },
     [](Scene& s) { obj(s, "probe").transform().setPosition({}); },
     {}},
    {"LayersNoLongerIgnoredWhileOverlapping",
     [](Scene& s) {
       Physics::IgnoreLayerCollision(8, 9);
       s.Listen(s.Box("zone", {}, {3, 3, 3}, true).gameObject()).gameObject().setLayer(8);
       s.Block("probe", {}).gameObject().setLayer(9);
     },
     [](Scene&) { Physics::IgnoreLayerCollision(8, 9, false); },
     {"zone.TriggerEnter(probe)"}},
};

TEST_P(ContactRules, RaisesExactly) {
  const RuleCase& c = GetParam();
  Scene s;
  c.build(s);
  s.Steps(5);
  s.log.clear();
  c.act(s);
  s.Steps(60);
  EXPECT_EQ(s.log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, ContactRules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContactEvents, ReenableInsideTriggerRaisesEnterAgainAndStaysKeepComing) {
  Scene s;
  Recorder& zone = s.Listen(s.Box("zone", {}, {3, 3, 3}, true).gameObject());
  auto& b = s.Block("block", {});
  s.Steps(3);
  b.gameObject().SetActive(false);
  s.Steps(3);
  b.gameObject().SetActive(true);
  zone.stays = 0;
  s.Steps(10);
  EXPECT_EQ(s.log, (Log{"zone.TriggerEnter(block)", "zone.TriggerEnter(block)"}));
  EXPECT_EQ(zone.stays, 9);
}

// Destroys the other side's object from inside the callback.
class Killer : public Component {
  ENG_COMPONENT(Killer)
 public:
  void OnTriggerEnter(Collider& other) override {
    other.gameObject().setTag("Hit");
    Destroy(&other.gameObject());
  }
};
ENG_NO_OPERATIONS(Killer, Component)

class TagReader : public Component {
  ENG_COMPONENT(TagReader)
 public:
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider& other) override { log->push_back(gameObject().tag() + "/" + other.gameObject().name()); }
};
ENG_NO_OPERATIONS(TagReader, Component)

TEST(ContactEvents, DestroyedDuringDispatchHearsNothingMore) {
  Scene s;
  auto& zone = s.Box("zone", {}, {3, 3, 3}, true);  // lower id: its side runs first
  s.Listen(zone.gameObject());
  s.With<Killer>(zone.gameObject());
  auto& coin = s.Block("coin", {});
  s.With<TagReader>(coin.gameObject()).log = &s.log;
  s.Steps(5);
  // The coin was destroyed by the zone's side: its own side hears nothing.
  EXPECT_EQ(s.log, (Log{"zone.TriggerEnter(coin)"}));
  EXPECT_EQ(s.world.Find("coin"), nullptr);
  EXPECT_EQ(s.world.System<PhysicsWorld>().pairCount(), 0);
}

TEST(ContactEvents, CollisionNamesTheOtherBodysObject) {
  Scene s;
  s.Floor();
  auto& car = s.Object("car", {0, 1, 0});
  auto& rb = s.With<Rigidbody>(car);
  s.With<BoxCollider>(s.Object("bumper", {0, 1, 0}, &car.transform()));
  Recorder& floor = s.Listen(*s.world.Find("floor"));
  s.Steps(60);
  EXPECT_EQ(s.log, (Log{"floor.CollisionEnter(car)"}));
  EXPECT_EQ(floor.last.rigidbody, &rb);
  EXPECT_EQ(floor.last.otherBodyObject, &car);
  EXPECT_EQ(floor.last.collider->gameObject().name(), "bumper");
  ASSERT_FALSE(floor.last.contacts.empty());
  EXPECT_LT(floor.last.contacts.front().normal.y, -0.99f);
}

// Retags and renames its own object when hit, as an enemy that dies would.
class Victim : public Component {
  ENG_COMPONENT(Victim)
 public:
  void OnTriggerEnter(Collider&) override { die(); }
  void OnCollisionEnter(const Collision&) override { die(); }

 private:
  void die() {
    gameObject().setTag("Untagged");
    gameObject().setName("wreck");
  }
};
ENG_NO_OPERATIONS(Victim, Component)

// Notes what it reads about what it hit.
class Shot : public Component {
  ENG_COMPONENT(Shot)
 public:
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider& other) override {
    note(other.tag(), other.name(), other.CompareTag("opponent"), other.activeInHierarchy());
  }
  void OnCollisionEnter(const Collision& c) override {
    note(c.tag(), c.name(), c.CompareTag("opponent") && c.collider->CompareTag("opponent"), c.activeInHierarchy());
  }

 private:
  void note(const std::string& tag, const std::string& name, bool hit, bool active) {
    log->push_back(tag + "/" + name + (hit ? "/hit" : "/miss") + (active ? "/active" : "/inactive"));
  }
};
ENG_NO_OPERATIONS(Shot, Component)

struct SnapshotCase {
  const char* name;
  bool enemyFirst;  // the lower id: its side's handler runs first
  bool trigger;     // a trigger projectile, else a solid one
};

void PrintTo(const SnapshotCase& c, std::ostream* os) { *os << c.name; }

class StepSnapshot : public ::testing::TestWithParam<SnapshotCase> {};

TEST_P(StepSnapshot, ProjectileSeesTheEnemyAsTheStepFoundIt) {
  const SnapshotCase& c = GetParam();
  Scene s;
  auto makeEnemy = [&] {
    auto& enemy = s.Block("enemy", {});
    enemy.gameObject().setTag("opponent");
    s.With<Victim>(enemy.gameObject());
  };
  auto makeShot = [&] {
    auto& ball = s.Ball("projectile", {0, 0.6f, 0}, 0.3f);
    ball.setIsTrigger(c.trigger);
    auto& rb = s.Body(ball);
    rb.setUseGravity(false);
    rb.setIsKinematic(c.trigger);
    s.With<Shot>(ball.gameObject()).log = &s.log;
  };
  if (c.enemyFirst) makeEnemy();
  makeShot();
  if (!c.enemyFirst) makeEnemy();
  s.Steps(1);
  EXPECT_EQ(s.log, (Log{"opponent/enemy/hit/active"}));
  GameObject& enemy = *s.named.at("enemy");
  EXPECT_EQ(enemy.tag(), "Untagged");  // the enemy's handler did run
  EXPECT_EQ(enemy.GetComponent<BoxCollider>()->tag(), "Untagged");  // live again after dispatch
  EXPECT_EQ(enemy.GetComponent<BoxCollider>()->name(), "wreck");
}

INSTANTIATE_TEST_SUITE_P(Orders, StepSnapshot,
                         ::testing::Values(SnapshotCase{"EnemyFirstTrigger", true, true},
                                           SnapshotCase{"ShotFirstTrigger", false, true},
                                           SnapshotCase{"EnemyFirstSolid", true, false},
                                           SnapshotCase{"ShotFirstSolid", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContactEvents, BodylessStaticCollidersNeverRaiseEvents) {
  Scene s;
  s.Listen(s.Box("zone", {}, {3, 3, 3}, true).gameObject());
  s.Listen(s.Box("scenery", {}).gameObject());
  s.Listen(s.Box("volume", {1, 0, 0}, Vector3::one(), true).gameObject());
  s.Steps(10);
  s.world.Find("scenery")->transform().setPosition({0.5f, 0, 0});  // moved, still inside
  s.Steps(10);
  EXPECT_EQ(s.log, Log{});
  EXPECT_EQ(s.world.System<PhysicsWorld>().pairCount(), 0);
  s.Body(*s.world.Find("scenery")->GetComponent<Collider>()).setIsKinematic(true);  // now it counts
  s.Steps(1);
  EXPECT_EQ(s.log, (Log{"zone.TriggerEnter(scenery)", "scenery.TriggerEnter(zone)", "scenery.TriggerEnter(volume)",
                        "volume.TriggerEnter(scenery)"}));
}

// Hears only the start of contacts, or only their staying.
class EnterOnly : public Component {
  ENG_COMPONENT(EnterOnly)
 public:
  Log* log = nullptr;
  void OnTriggerEnter(Collider& c) override {
    log->push_back(gameObject().name() + ".enter(" + c.gameObject().name() + ")");
  }
  void OnCollisionEnter(const Collision& c) override {
    log->push_back(gameObject().name() + ".enter(" + c.gameObject->name() + ")");
  }
};
ENG_NO_OPERATIONS(EnterOnly, Component)

class StayOnly : public Component {
  ENG_COMPONENT(StayOnly)
 public:
  int stays = 0;
  size_t contacts = 0;  // in the last collision stay
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnCollisionStay(const Collision& c) override {
    ++stays;
    contacts = c.contacts.size();
  }
};
ENG_NO_OPERATIONS(StayOnly, Component)

// Stays reach the receivers with a stay callback of their own, whichever
// side or object they sit on and whenever they come, and only those.
TEST(ContactEvents, StaysReachOnlyReceiversWithAStayCallback) {
  Scene s;
  s.Floor();
  auto& zone = s.Box("zone", {5, 0, 0}, {3, 3, 3}, true);
  auto& block = s.Block("block", {5, 0, 0});
  auto& ball = s.Ball("ball", {0, 0.5f, 0});
  s.Body(ball);
  s.With<EnterOnly>(zone.gameObject()).log = &s.log;
  s.With<EnterOnly>(ball.gameObject()).log = &s.log;
  s.Steps(3);
  EXPECT_EQ(s.log, (Log{"ball.enter(floor)", "zone.enter(block)"}));  // in pair order
  StayOnly& inZone = s.With<StayOnly>(block.gameObject());
  StayOnly& onFloor = s.With<StayOnly>(ball.gameObject());
  s.Steps(5);
  EXPECT_EQ(inZone.stays, 5);
  EXPECT_EQ(onFloor.stays, 5);
  EXPECT_GT(onFloor.contacts, 0u);
  onFloor.setEnabled(false);
  s.Steps(2);
  EXPECT_EQ(onFloor.stays, 5);
  EXPECT_EQ(inZone.stays, 7);
  EXPECT_EQ(s.log.size(), 2u);  // the enter-only receivers heard nothing more
}

class EnterCounter : public Component {
  ENG_COMPONENT(EnterCounter)
 public:
  int enters = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
};
ENG_NO_OPERATIONS(EnterCounter, Component)

// The other side's name is kept for the step's handlers without a new
// allocation, even when a longer one than any before comes along.
TEST(ContactEvents, AnEnterFromALongerNamedObjectAllocatesNothing) {
  Scene s;
  auto& zone = s.With<EnterCounter>(s.Box("zone", {}, {3, 3, 3}, true).gameObject());
  GameObject& probe = s.Block("p", {10, 0, 0}).gameObject();
  for (int i = 0; i < 3; ++i) {  // warm: the pair, its manifold and the snapshot slot
    probe.transform().setPosition({});
    s.Steps(2);
    probe.transform().setPosition({10, 0, 0});
    s.Steps(2);
  }
  probe.setName("a probe with a name longer than any seen so far");
  s.Steps(1);
  probe.transform().setPosition({});
  coretest::AllocationCounter counter;
  s.Steps(1);
  EXPECT_EQ(counter.count(), 0u);
  EXPECT_EQ(zone.enters, 4);
}

// Destroys itself on its first stay.
class OneStay : public Component {
  ENG_COMPONENT(OneStay)
 public:
  int* stays = nullptr;  // outlives the component
  void OnTriggerStay(Collider&) override {
    ++*stays;
    Destroy(this);
  }
};
ENG_NO_OPERATIONS(OneStay, Component)

TEST(ContactEvents, ComponentDestroyedInACallbackHearsNoLaterStepOfTheFrame) {
  Scene s;
  auto& zone = s.Box("zone", {}, {3, 3, 3}, true);
  s.Block("block", {});
  s.Steps(1);
  int stays = 0;
  s.With<OneStay>(zone.gameObject()).stays = &stays;
  s.world.RunFrame(0.1f);  // five physics steps
  EXPECT_EQ(stays, 1);
}

TEST(ContactEvents, StaticColliderPlacedOrMovedOnASleepingBodyIsFound) {
  Scene s;
  s.Floor();
  auto& ball = s.Ball("ball", {0, 0.5f, 0});
  Rigidbody& rb = s.Body(ball);
  s.Listen(ball.gameObject());
  s.Steps(150);
  ASSERT_TRUE(rb.IsSleeping());
  s.log.clear();
  auto& lid = s.Box("lid", {0, 1.45f, 0});  // placed touching the sleeping ball
  s.Steps(2);
  EXPECT_EQ(s.log, (Log{"ball.CollisionEnter(lid)"}));
  s.log.clear();
  lid.transform().setPosition({0, 1.515f, 0});  // lifted clear by 1.5 cm, bounds still overlapping
  s.Steps(2);
  EXPECT_EQ(s.log, (Log{"ball.CollisionExit(lid)"}));
  EXPECT_TRUE(rb.IsSleeping());
}

// Runs `act` in the FixedUpdate before the third physics step of a frame, and
// notes it in the log.
class ThirdStepAction : public Component {
  ENG_COMPONENT(ThirdStepAction)
 public:
  std::function<void()> act;
  Log* log = nullptr;
  int steps = 0;
  void FixedUpdate() override {
    if (++steps != 3) return;
    log->push_back("act");
    act();
  }
};
ENG_NO_OPERATIONS(ThirdStepAction, Component)

// A block resting in a trigger zone; `car`, a kinematic body whose collider
// sits on its child `part`, in another (`garage`).
struct ChangeCase {
  const char* name;
  std::function<void(Scene&)> build;
  std::function<void(Scene&)> act;
  Log expected;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ReceiverChanges : public ::testing::TestWithParam<ChangeCase> {};

Recorder& zoneListener(Scene& s) {
  Recorder& r = s.Listen(obj(s, "zone"));
  r.recordStay = true;
  return r;
}

const Log kStay = {"zone.TriggerStay(block)"};
Log stays(int before, bool acted, int after, const std::string& line = kStay[0]) {
  Log out(static_cast<size_t>(before), line);
  if (acted) out.push_back("act");
  out.insert(out.end(), static_cast<size_t>(after), line);
  return out;
}

const ChangeCase kChanges[] = {
    {"ReceiverAdded", [](Scene&) {}, [](Scene& s) { zoneListener(s); }, stays(0, true, 3)},
    {"ReceiverEnabled", [](Scene& s) { zoneListener(s).setEnabled(false); },
     [](Scene& s) { obj(s, "zone").GetComponent<Recorder>()->setEnabled(true); }, stays(0, true, 3)},
    {"ReceiverDisabled", [](Scene& s) { zoneListener(s); },
     [](Scene& s) { obj(s, "zone").GetComponent<Recorder>()->setEnabled(false); }, stays(2, true, 0)},
    {"ReceiverDestroyed", [](Scene& s) { zoneListener(s); },
     [](Scene& s) { Destroy(obj(s, "zone").GetComponent<Recorder>()); }, stays(2, true, 0)},
    {"OtherObjectDestroyed", [](Scene& s) { zoneListener(s); }, [](Scene& s) { Destroy(&obj(s, "block")); },
     stays(2, true, 0)},
    {"OtherColliderDestroyed", [](Scene& s) { zoneListener(s); },
     [](Scene& s) { Destroy(obj(s, "block").GetComponent<BoxCollider>()); }, stays(2, true, 0)},
    {"ReceiverAddedOnTheBodysObject", [](Scene&) {},
     [](Scene& s) { s.Listen(obj(s, "car")).recordStay = true; }, stays(0, true, 3, "car.TriggerStay(garage)")},
    {"ReceiverOnTheBodysObjectDestroyed", [](Scene& s) { s.Listen(obj(s, "car")).recordStay = true; },
     [](Scene& s) { Destroy(obj(s, "car").GetComponent<Recorder>()); }, stays(2, true, 0, "car.TriggerStay(garage)")},
    {"LayerChangedToAnIgnoredPair",
     [](Scene& s) {
       Physics::IgnoreLayerCollision(8, 9);
       obj(s, "zone").setLayer(8);
       zoneListener(s);
     },
     [](Scene& s) { obj(s, "block").setLayer(9); }, [] {
       Log l = stays(2, true, 0);
       l.push_back("zone.TriggerExit(block)");
       return l;
     }()},
};

TEST_P(ReceiverChanges, AreHeardFromTheNextStep) {
  const ChangeCase& c = GetParam();
  Scene s;
  s.Box("zone", {}, {3, 3, 3}, true);
  s.Block("block", {});
  s.Box("garage", {20, 0, 0}, {3, 3, 3}, true);
  auto& car = s.Object("car", {20, 0, 0});
  s.With<Rigidbody>(car).setIsKinematic(true);
  s.With<BoxCollider>(s.Object("part", {20, 0, 0}, &car.transform()));
  c.build(s);
  s.Steps(3);
  s.log.clear();
  auto& action = s.With<ThirdStepAction>(s.Object("director", {0, 50, 0}));
  action.log = &s.log;
  action.act = [&] { c.act(s); };
  s.world.RunFrame(0.1f);  // five physics steps
  EXPECT_EQ(s.log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, ReceiverChanges, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Bodies well inside a trigger are not re-tested every step; they must still
// leave it on the step their surface clears the face, part by part, and when
// they jump straight out.
TEST(ContactEvents, LeavingALargeTriggerFromDeepInsideExitsOnTheStepItClearsTheFace) {
  Scene s;
  s.Box("hall", {}, {10, 10, 10}, true);  // faces at x = +-5
  auto& car = s.Object("car", {});
  s.With<Rigidbody>(car).setIsKinematic(true);
  s.With<SphereCollider>(s.Object("front", {0, 0, 0}, &car.transform())).setRadius(0.5f);
  s.With<SphereCollider>(s.Object("back", {-3, 0, 0}, &car.transform())).setRadius(0.5f);
  auto& ball = s.Ball("ball", {0, 0, 2});
  s.Body(ball).setIsKinematic(true);
  Recorder& hall = s.Listen(*s.named["hall"]);
  std::map<std::string, int> exits;  // step of each exit
  for (int step = 1; step <= 80; ++step) {
    car.transform().setPosition({0.12f * static_cast<float>(step), 0, 0});
    if (step == 30) ball.transform().setPosition({0, 0, 9});
    s.log.clear();
    const int staysBefore = hall.stays;
    s.Steps(1);
    for (const std::string& line : s.log)
      if (line.starts_with("hall.TriggerExit(")) exits[line] = step;
    const int inside = 3 - static_cast<int>(exits.size());
    if (step > 1) {
      EXPECT_EQ(hall.stays - staysBefore, inside) << "step " << step;
    }
  }
  // The front sphere clears x = 5 at x > 5.5 (step 46), the back one 3 behind it at step 71.
  EXPECT_EQ(exits, (std::map<std::string, int>{
                       {"hall.TriggerExit(ball)", 30}, {"hall.TriggerExit(front)", 46}, {"hall.TriggerExit(back)", 71}}));
}

// Trigger pairs whose sides stand still are not measured again every step:
// whatever changes a side (a move, a resize, a member moved on its body) is
// found on the next step, and a side put back where it stood stays.
struct StandingCase {
  const char* name;
  std::function<void(Scene&)> change;
  Log first;  // what the zone hears in the step after the change
  Log later;  // and in each of the two after that
};

void PrintTo(const StandingCase& c, std::ostream* os) { *os << c.name; }

class StandingPairs : public ::testing::TestWithParam<StandingCase> {};

const Log kBoth = {"zone.TriggerStay(probe)", "zone.TriggerStay(wheel)"};
const Log kProbe = {"zone.TriggerStay(probe)"};
const Log kWheel = {"zone.TriggerStay(wheel)"};

const StandingCase kStanding[] = {
    {"NothingChanges", [](Scene&) {}, kBoth, kBoth},
    {"ProbeNudgedOut", [](Scene& s) { obj(s, "probe").transform().setPosition({1.6f, 0, 0}); },
     {"zone.TriggerExit(probe)", "zone.TriggerStay(wheel)"}, kWheel},
    {"ProbeMovedAwayAndBack",
     [](Scene& s) {
       obj(s, "probe").transform().setPosition({9, 0, 0});
       obj(s, "probe").transform().setPosition({1.3f, 0, 0});
     },
     kBoth, kBoth},
    {"ProbeShrunk", [](Scene& s) { obj(s, "probe").GetComponent<SphereCollider>()->setRadius(0.2f); },
     {"zone.TriggerExit(probe)", "zone.TriggerStay(wheel)"}, kWheel},
    {"ZoneMoved", [](Scene& s) { obj(s, "zone").transform().setPosition({0, 0, 0.5f}); },
     {"zone.TriggerStay(probe)", "zone.TriggerExit(wheel)"}, kProbe},
    {"ZoneShrunk", [](Scene& s) { obj(s, "zone").GetComponent<BoxCollider>()->setSize({1, 2, 1}); },
     {"zone.TriggerExit(probe)", "zone.TriggerExit(wheel)"}, {}},
    {"WheelMovedOnItsBody", [](Scene& s) { obj(s, "wheel").transform().setLocalPosition({0, 0, -0.3f}); },
     {"zone.TriggerStay(probe)", "zone.TriggerExit(wheel)"}, kProbe},
    {"WheelShrunk", [](Scene& s) { obj(s, "wheel").GetComponent<SphereCollider>()->setRadius(0.2f); },
     {"zone.TriggerStay(probe)", "zone.TriggerExit(wheel)"}, kProbe},
};

TEST_P(StandingPairs, KeepWhatTheyTouchUntilASideChanges) {
  const StandingCase& c = GetParam();
  Scene s;
  s.Box("zone", {}, {2, 2, 2}, true);  // faces at +-1
  s.Listen(obj(s, "zone")).recordStay = true;
  auto& probe = s.Ball("probe", {1.3f, 0, 0});  // reaches in to x = 0.8
  s.Body(probe).setIsKinematic(true);
  auto& car = s.Object("car", {0, 0, -2});  // its wheel is a member of its compound, reaching in to z = -0.8
  s.With<Rigidbody>(car).setIsKinematic(true);
  s.With<SphereCollider>(s.Object("wheel", {0, 0, -1.3f}, &car.transform())).setRadius(0.5f);
  s.Steps(20);
  s.log.clear();
  c.change(s);
  s.Steps(3);
  Log expected = c.first;
  for (int step = 0; step < 2; ++step) expected.insert(expected.end(), c.later.begin(), c.later.end());
  EXPECT_EQ(s.log, expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, StandingPairs, ::testing::ValuesIn(kStanding),
                         [](const auto& info) { return std::string(info.param.name); });

// Box against box settles over a few steps; a box standing in a box
// trigger keeps staying, and a move out and back is found on the next step.
TEST(ContactEvents, ABoxStandingInABoxTriggerStaysUntilItMoves) {
  Scene s;
  s.Box("zone", {}, {2, 2, 2}, true);  // faces at +-1
  s.Listen(obj(s, "zone")).recordStay = true;
  auto& crate = s.Block("crate", {1.3f, 0.2f, 0.1f});  // reaches in to x = 0.8
  const Log stay3 = {"zone.TriggerStay(crate)", "zone.TriggerStay(crate)", "zone.TriggerStay(crate)"};
  const struct {
    const char* name;
    Vector3 to;
    Log heard;  // over three steps
  } kMoves[] = {
      {"Standing", {1.3f, 0.2f, 0.1f}, stay3},
      {"Out", {1.6f, 0.2f, 0.1f}, {"zone.TriggerExit(crate)"}},
      {"Back", {1.3f, 0.2f, 0.1f}, {"zone.TriggerEnter(crate)", "zone.TriggerStay(crate)", "zone.TriggerStay(crate)"}},
      {"Nudged", {1.2f, 0.2f, 0.1f}, stay3},
  };
  s.Steps(20);
  for (const auto& m : kMoves) {
    SCOPED_TRACE(m.name);
    s.log.clear();
    crate.transform().setPosition(m.to);
    s.Steps(3);
    EXPECT_EQ(s.log, m.heard);
  }
}

// A probe passing straight through a trigger enters on the step its surface
// first crosses the trigger's and leaves on the step it clears the far side,
// whatever the shapes (box against box is Bullet's own), and stays all the
// way through the middle (where the probe's centre is well inside the zone
// even though its bounds are not).
struct CrossingCase {
  const char* name;
  std::function<Collider&(Scene&)> zone;   // faces at x = +-1
  std::function<GameObject&(Scene&)> probe;  // a kinematic body
  int enter, exit;  // steps; the probe's centre is at x = 3.05 - 0.1 * step
};

void PrintTo(const CrossingCase& c, std::ostream* os) { *os << c.name; }

class TriggerCrossings : public ::testing::TestWithParam<CrossingCase> {};

Collider& boxZone(Scene& s) { return s.Box("zone", {}, {2, 2, 2}, true); }
Collider& ballZone(Scene& s) {
  auto& ball = s.Ball("zone", {}, 1.0f);
  ball.setIsTrigger(true);
  return ball;
}
GameObject& ballProbe(Scene& s) {  // half a unit across x
  auto& ball = s.Ball("probe", {9, 0, 0});
  s.Body(ball).setIsKinematic(true);
  return ball.gameObject();
}
GameObject& capsuleProbe(Scene& s) {  // a unit across x
  GameObject& o = s.Object("probe", {9, 0, 0});
  auto& capsule = s.With<CapsuleCollider>(o);
  capsule.setRadius(0.25f);
  capsule.setHeight(2.0f);
  capsule.setDirection(0);
  s.With<Rigidbody>(o).setIsKinematic(true);
  return o;
}
GameObject& boxProbe(Scene& s) {  // half a unit across x
  auto& box = s.Box("probe", {9, 0, 0});
  s.Body(box).setIsKinematic(true);
  return box.gameObject();
}
GameObject& wideBoxProbe(Scene& s) {  // half a unit across x, 6 long in z: never wholly inside the zone
  auto& box = s.Box("probe", {9, 0, 0}, {1, 1, 6});
  s.Body(box).setIsKinematic(true);
  return box.gameObject();
}
GameObject& memberProbe(Scene& s) {  // its body's sphere, 0.3 ahead of it
  GameObject& o = s.Object("probe", {9, 0, 0});
  s.With<Rigidbody>(o).setIsKinematic(true);
  s.With<SphereCollider>(s.Object("front", {8.7f, 0, 0}, &o.transform())).setRadius(0.5f);
  return o;
}

const CrossingCase kCrossings[] = {
    {"BallThroughBox", boxZone, ballProbe, 16, 46},
    {"CapsuleThroughBox", boxZone, capsuleProbe, 11, 51},
    {"MemberThroughBox", boxZone, memberProbe, 13, 43},
    {"BoxThroughBox", boxZone, boxProbe, 16, 46},
    {"WideBoxThroughBox", boxZone, wideBoxProbe, 16, 46},
    {"BallThroughBall", ballZone, ballProbe, 16, 46},
    {"CapsuleThroughBall", ballZone, capsuleProbe, 11, 51},
    {"BoxThroughBall", ballZone, boxProbe, 16, 46},
};

TEST_P(TriggerCrossings, EnterAndExitWhereTheSurfacesMeet) {
  const CrossingCase& c = GetParam();
  Scene s;
  Recorder& zone = s.Listen(c.zone(s).gameObject());
  GameObject& probe = c.probe(s);
  s.Steps(2);
  int enter = 0, exit = 0, stays = 0;
  for (int step = 1; step <= 60; ++step) {
    probe.transform().setPosition({3.05f - 0.1f * static_cast<float>(step), 0, 0});
    s.log.clear();
    const int before = zone.stays;
    s.Steps(1);
    stays += zone.stays - before;
    for (const std::string& line : s.log) {
      if (line.starts_with("zone.TriggerEnter(")) enter = step;
      if (line.starts_with("zone.TriggerExit(")) exit = step;
    }
  }
  EXPECT_EQ(enter, c.enter);
  EXPECT_EQ(exit, c.exit);
  EXPECT_EQ(stays, c.exit - c.enter - 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerCrossings, ::testing::ValuesIn(kCrossings),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// A small fixed-seed generator, so the placements are the same everywhere.
struct Lcg {
  uint32_t state = 12345;
  float next(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

float pointToBox(Vector3 q, Vector3 half) {
  const Vector3 out{std::max(std::fabs(q.x) - half.x, 0.0f), std::max(std::fabs(q.y) - half.y, 0.0f),
                    std::max(std::fabs(q.z) - half.z, 0.0f)};
  return out.magnitude();
}

// A probe's axis: its capsule's segment (a point for a ball), in world space.
struct Axis {
  Vector3 from, to;
  float radius;
};

// Distance from the segment to a point set given by its distance function,
// by sampling (within half a 200th of the segment's length).
template <class F>
float segmentDistance(const Axis& a, F&& distanceTo) {
  constexpr int kSamples = 200;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i <= kSamples; ++i)
    best = std::min(best, distanceTo(Vector3::Lerp(a.from, a.to, static_cast<float>(i) / kSamples)));
  return best;
}
}  // namespace

// Rotated boxes and capsules, balls and capsules at random, each placed
// either plainly overlapping or plainly apart (by more than the rounding of
// a box's edges): the zone hears an enter exactly when they overlap.
TEST(ContactEvents, RandomPlacementsEnterExactlyWhenTheShapesOverlap) {
  Lcg rng;
  int overlapping = 0, apart = 0;
  for (int k = 0; k < 400; ++k) {
    Scene s;
    const bool boxZone = k % 2 == 0;
    const Quaternion zoneTurn = Quaternion::Euler(rng.next(-180, 180), rng.next(-180, 180), rng.next(-180, 180));
    Vector3 zoneHalf{rng.next(0.3f, 1.5f), rng.next(0.3f, 1.5f), rng.next(0.3f, 1.5f)};
    Axis zoneAxis{{}, {}, rng.next(0.2f, 0.8f)};
    GameObject* zone;
    if (boxZone) {
      zone = &s.Box("zone", {}, zoneHalf * 2.0f, true).gameObject();
    } else {
      zone = &s.Object("zone", {});
      auto& c = s.With<CapsuleCollider>(*zone);
      c.setRadius(zoneAxis.radius);
      c.setHeight(zoneAxis.radius * 2 + rng.next(0, 2));
      c.setIsTrigger(true);
      const float half = c.height() * 0.5f - c.radius();
      zoneAxis.from = zoneTurn * Vector3{0, -half, 0};
      zoneAxis.to = zoneTurn * Vector3{0, half, 0};
    }
    zone->transform().setRotation(zoneTurn);
    s.Listen(*zone);
    GameObject& probe = s.Object("probe", {rng.next(-2, 2), rng.next(-2, 2), rng.next(-2, 2)});
    probe.transform().setRotation(Quaternion::Euler(rng.next(-180, 180), rng.next(-180, 180), 0));
    Axis axis{probe.transform().position(), probe.transform().position(), rng.next(0.1f, 0.6f)};
    if (k % 3 == 0) {
      s.With<SphereCollider>(probe).setRadius(axis.radius);
    } else {
      auto& c = s.With<CapsuleCollider>(probe);
      c.setRadius(axis.radius);
      c.setHeight(axis.radius * 2 + rng.next(0, 2));
      c.setDirection(k % 3);
      Vector3 along{};
      along[k % 3] = c.height() * 0.5f - c.radius();
      axis.from = probe.transform().TransformPoint(along * -1.0f);
      axis.to = probe.transform().TransformPoint(along);
    }
    s.With<Rigidbody>(probe).setIsKinematic(true);
    // The gap between the two surfaces.
    const float gap = boxZone ? segmentDistance(axis, [&](Vector3 p) {
                                  return pointToBox(zoneTurn.Inverse() * p, zoneHalf);
                                }) - axis.radius
                              : segmentDistance(axis, [&](Vector3 p) {
                                  return segmentDistance(zoneAxis, [&](Vector3 q) { return (p - q).magnitude(); });
                                }) - axis.radius - zoneAxis.radius;
    if (std::fabs(gap) < 0.06f) continue;  // about touching: left to the crossing tests
    s.Steps(1);
    const bool entered = std::find(s.log.begin(), s.log.end(), "zone.TriggerEnter(probe)") != s.log.end();
    EXPECT_EQ(entered, gap < 0) << "placement " << k << " gap " << gap;
    (gap < 0 ? overlapping : apart) += 1;
  }
  EXPECT_GT(overlapping, 40);
  EXPECT_GT(apart, 40);
}

// A kinematic body whose one collider is switched off touches nothing while
// it moves about; switched on again it is found where it then is, inside or
// outside the zone, and the same with a ray.
TEST(ContactEvents, ABodyWithItsColliderOffIsFoundWhereItIsWhenSwitchedOn) {
  Scene s;
  s.Box("zone", {}, {4, 4, 4}, true);
  s.Listen(*s.named["zone"]);
  auto& fist = s.Object("fist", {20, 0, 0});
  s.With<Rigidbody>(fist).setIsKinematic(true);
  auto& capsule = s.With<CapsuleCollider>(fist);
  capsule.setRadius(0.25f);
  capsule.setHeight(1.2f);
  const auto step = [&](Vector3 at, bool on) {
    fist.transform().setPosition(at);
    capsule.setEnabled(on);
    s.log.clear();
    s.Steps(2);
    return s.log;
  };
  const Log enter = {"zone.TriggerEnter(fist)"}, exit = {"zone.TriggerExit(fist)"};
  EXPECT_EQ(step({20, 0, 0}, false), Log{});
  EXPECT_EQ(step({0, 0, 0}, false), Log{}) << "switched off, it does not enter";
  EXPECT_EQ(step({0.5f, 0, 0}, true), enter) << "switched on inside";
  EXPECT_EQ(step({20, 0, 0}, true), exit);
  EXPECT_EQ(step({20, 0, 0}, false), Log{});
  EXPECT_EQ(step({0, 0, 0}, false), Log{});
  EXPECT_EQ(step({30, 0, 0}, false), Log{});
  EXPECT_EQ(step({30, 0, 0}, true), Log{}) << "switched on outside, after passing through switched off";
  EXPECT_EQ(step({0, 0, 0}, true), enter);
  EXPECT_EQ(step({0, 0, 0}, false), Log{}) << "a collider switched off leaves without an exit";
  EXPECT_EQ(step({0, 0, 0}, true), enter);
  RaycastHit hit;
  capsule.setEnabled(false);
  fist.transform().setPosition({10, 0, 0});
  s.Steps(1);
  EXPECT_FALSE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit, 10.0f)) << "switched off, rays pass it";
  capsule.setEnabled(true);
  EXPECT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit, 10.0f));
  EXPECT_NEAR(hit.point.y, 0.6f, 1e-3f);
}
