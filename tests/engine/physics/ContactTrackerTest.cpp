// The contact tracker on its own: pairs are handed to it by hand, as the
// physics world does after a step, and the callbacks it raises are recorded.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "PhysicsTestScene.h"
#include "engine/physics/ContactTracker.h"

using namespace eng;
using physics_test::Recorder;
using physics_test::Scene;
using Log = std::vector<std::string>;

namespace {

struct AttachedBodies : ContactTracker::Bodies {
  Rigidbody* BodyOf(const Collider& c) const override { return c.attachedRigidbody(); }
};

// Runs a handler on enter, before anything else on its object hears it.
class Hook : public Component {
  ENG_COMPONENT(Hook)
 public:
  std::function<void(Collider&)> onTrigger;
  std::function<void(const Collision&)> onCollision;
  void OnTriggerEnter(Collider& other) override {
    if (onTrigger) onTrigger(other);
  }
  void OnCollisionEnter(const Collision& c) override {
    if (onCollision) onCollision(c);
  }
};

using Found = std::vector<std::pair<const char*, const char*>>;

// Colliders a, b, c, d (ids in that order), each with a recorder that also
// notes stays, far apart so the world itself never pairs them.
struct TrackerScene : Scene {
  ContactTracker tracker;
  AttachedBodies bodies;
  TrackerScene() {
    float x = 0;
    for (const char* name : {"a", "b", "c", "d"}) {
      Listen(Box(name, {x, 0, 0}).gameObject()).recordStay = true;
      x += 10;
    }
  }
  Collider& col(const char* name) { return *named.at(name)->GetComponent<Collider>(); }
  void Step(const Found& pairs, bool trigger = true) {
    tracker.BeginStep();
    for (const auto& [x, y] : pairs) tracker.Add(col(x), nullptr, {}, col(y), nullptr, {}, trigger);
    tracker.EndStep(bodies);
    tracker.Dispatch(world);
  }
};

struct LifeCase {
  const char* name;
  std::vector<Found> steps;
  Log expected;
  int pairsAfter;
};

void PrintTo(const LifeCase& c, std::ostream* os) { *os << c.name; }

const LifeCase kLives[] = {
    {"BeginsStaysEnds",
     {{{"a", "b"}}, {{"b", "a"}}, {}, {}},
     {"a.TriggerEnter(b)", "b.TriggerEnter(a)", "a.TriggerStay(b)", "b.TriggerStay(a)", "a.TriggerExit(b)",
      "b.TriggerExit(a)"},
     0},
    {"RunInPairOrderWhateverTheOrderFound",
     {{{"d", "c"}, {"b", "a"}, {"c", "a"}}},
     {"a.TriggerEnter(b)", "b.TriggerEnter(a)", "a.TriggerEnter(c)", "c.TriggerEnter(a)", "c.TriggerEnter(d)",
      "d.TriggerEnter(c)"},
     3},
    {"ReportedTwiceCountsOnce",
     {{{"a", "b"}, {"b", "a"}}, {{"a", "b"}, {"a", "b"}}},
     {"a.TriggerEnter(b)", "b.TriggerEnter(a)", "a.TriggerStay(b)", "b.TriggerStay(a)"},
     1},
    {"FoundInANewOrderStillStays",
     {{{"a", "b"}, {"c", "d"}}, {{"c", "d"}, {"a", "b"}}},
     {"a.TriggerEnter(b)", "b.TriggerEnter(a)", "c.TriggerEnter(d)", "d.TriggerEnter(c)", "a.TriggerStay(b)",
      "b.TriggerStay(a)", "c.TriggerStay(d)", "d.TriggerStay(c)"},
     2},
    {"EndsAndBeginsInterleaveInPairOrder",
     {{{"a", "b"}, {"c", "d"}}, {{"c", "d"}, {"a", "c"}}},
     {"a.TriggerEnter(b)", "b.TriggerEnter(a)", "c.TriggerEnter(d)", "d.TriggerEnter(c)", "a.TriggerExit(b)",
      "b.TriggerExit(a)", "a.TriggerEnter(c)", "c.TriggerEnter(a)", "c.TriggerStay(d)", "d.TriggerStay(c)"},
     2},
};

class PairLives : public ::testing::TestWithParam<LifeCase> {};

}  // namespace

ENG_NO_OPERATIONS(Hook, Component)

TEST_P(PairLives, RaiseInPairOrder) {
  const LifeCase& c = GetParam();
  TrackerScene s;
  for (const Found& step : c.steps) s.Step(step);
  EXPECT_EQ(s.log, c.expected);
  EXPECT_EQ(s.tracker.pairCount(), c.pairsAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, PairLives, ::testing::ValuesIn(kLives),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContactTracker, EveryHandlerSeesTheOtherSideAsCollected) {
  TrackerScene s;
  s.named.at("a")->setTag("opponent");
  // a's side runs first and renames and retags its own object.
  s.With<Hook>(*s.named.at("a")).onTrigger = [&](Collider&) {
    s.named.at("a")->setTag("Untagged");
    s.named.at("a")->setName("wreck");
  };
  s.With<Hook>(*s.named.at("b")).onTrigger = [&](Collider& other) {
    s.log.push_back("b read " + other.tag() + " " + other.name() + (other.CompareTag("opponent") ? " hit" : " miss") +
                    (other.activeInHierarchy() ? " active" : " inactive"));
  };
  s.Step({{"b", "a"}});
  EXPECT_EQ(s.log, (Log{"a.TriggerEnter(b)", "b.TriggerEnter(wreck)", "b read opponent a hit active"}));
  EXPECT_EQ(s.col("a").tag(), "Untagged");  // live once dispatch is over
  EXPECT_EQ(s.col("a").name(), "wreck");
}

TEST(ContactTracker, CollisionSnapshotIsTheOtherBodysObject) {
  TrackerScene s;
  GameObject& car = s.Object("car", {50, 0, 0});
  car.setTag("vehicle");
  auto& rb = s.With<Rigidbody>(car);
  auto& bumper = s.With<BoxCollider>(s.Object("bumper", {50, 0, 0}, &car.transform()));
  s.With<Hook>(car).onCollision = [&](const Collision&) { car.setTag("wreck"); };
  std::string seen;
  s.With<Hook>(*s.named.at("d")).onCollision = [&](const Collision& c) {
    seen = c.tag() + "/" + c.name() + "/" + c.collider->name();
  };
  s.tracker.BeginStep();
  ASSERT_TRUE(s.tracker.Add(s.col("d"), nullptr, {}, bumper, &rb, {1, 0, 0}, false));
  s.tracker.AddContact({45, 0, 0}, {1, 0, 0}, -0.01f);  // towards d
  s.tracker.EndStep(s.bodies);
  s.tracker.Dispatch(s.world);
  EXPECT_EQ(seen, "vehicle/car/bumper");
  EXPECT_EQ(car.tag(), "wreck");
  ASSERT_FALSE(s.named.at("d")->GetComponent<Recorder>()->last.contacts.empty());
  const ContactPoint& cp = s.named.at("d")->GetComponent<Recorder>()->last.contacts.front();
  EXPECT_EQ(cp.normal, Vector3(1, 0, 0));
  EXPECT_EQ(cp.thisCollider, &s.col("d"));
  EXPECT_EQ(s.named.at("d")->GetComponent<Recorder>()->last.relativeVelocity, Vector3(1, 0, 0));
}

TEST(ContactTracker, ContactsAreCopiedOnlyForAListeningSide) {
  TrackerScene s;
  auto& quiet1 = s.Box("quiet1", {70, 0, 0});
  auto& quiet2 = s.Box("quiet2", {80, 0, 0});
  s.tracker.BeginStep();
  EXPECT_FALSE(s.tracker.Add(quiet1, nullptr, {}, quiet2, nullptr, {}, false));
  EXPECT_TRUE(s.tracker.Add(quiet1, nullptr, {}, s.col("a"), nullptr, {}, false));
  EXPECT_FALSE(s.tracker.Add(quiet2, nullptr, {}, s.col("b"), nullptr, {}, true));  // triggers carry no points
  s.tracker.EndStep(s.bodies);
  s.tracker.Dispatch(s.world);
  EXPECT_EQ(s.tracker.pairCount(), 3);  // quiet pairs are still tracked
  EXPECT_EQ(s.tracker.eventCount(), 2);
  EXPECT_EQ(s.log, (Log{"a.CollisionEnter(quiet1)", "b.TriggerEnter(quiet2)"}));
}

TEST(ContactTracker, ColliderSwitchedOffOrDestroyedDuringDispatchIsDoneForTheStep) {
  TrackerScene s;
  // a's handler switches b off (the world then drops b's pairs) and destroys c.
  s.With<Hook>(*s.named.at("a")).onTrigger = [&](Collider& other) {
    if (other.gameObject().name() != "b") return;
    s.tracker.Drop(s.col("b").id());
    Destroy(s.named.at("c"));
  };
  s.Step({{"a", "b"}, {"b", "d"}, {"c", "d"}, {"a", "d"}});
  // b neither hears its enter with a nor raises one with d; c is gone.
  EXPECT_EQ(s.log, (Log{"a.TriggerEnter(b)", "a.TriggerEnter(d)", "d.TriggerEnter(a)"}));
  EXPECT_EQ(s.tracker.pairCount(), 2);  // c's pair goes at the next step
  s.log.clear();
  s.Step({{"a", "d"}});
  EXPECT_EQ(s.log, (Log{"a.TriggerStay(d)", "d.TriggerStay(a)"}));  // dropped pairs end with no exit
  EXPECT_EQ(s.tracker.pairCount(), 1);
}

TEST(ContactTracker, DestroyedReceiverHearsNothingMore) {
  TrackerScene s;
  auto& hook = s.With<Hook>(*s.named.at("b"));
  hook.onTrigger = [&](Collider&) { Destroy(s.named.at("b")->GetComponent<Recorder>()); };
  s.Step({{"a", "b"}});
  s.Step({{"a", "b"}});
  EXPECT_EQ(s.log, (Log{"a.TriggerEnter(b)", "b.TriggerEnter(a)", "a.TriggerStay(b)"}));
}
