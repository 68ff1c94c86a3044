/*
 * Casts rays into small scenes and compares what comes back with distances worked out from the
 * shapes' faces. A table of single rays runs against one shared layout, and separate tests cover
 * the full hit list, moved hierarchies, bodies with several colliders and two worlds at once.
 * Several tests query, change something and query again in the same scene, so the order of those
 * steps is what they test. Boxes are given by centre and full size, so a box 1 deep at z = 5 is
 * met at z = 4.5 by a ray from the origin.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

using namespace eng;
using physics_test::Scene;

namespace {
// A wall at z = 5, a trigger at z = 3 and a ball at z = 8 on layer 9.
struct RayScene : Scene {
  // Along +z from the origin the front faces lie at 2.5 (zone), 4.5 (wall) and 7.5 (ball, radius
  // 0.5). The distances in the table follow from these, so moving a shape means reworking the
  // rows.
  RayScene() {
    Box("wall", {0, 0, 5}, {4, 4, 1});
    Box("zone", {0, 0, 3}, {2, 2, 1}, true);
    Ball("ball", {0, 0, 8}).gameObject().setLayer(9);
  }
};

// One ray and its expected outcome. The distance is in world units, whatever the length of the
// direction: {0, 0, 7} still gives 4.5 for the wall.
struct RayCase {
  const char* name;
  Vector3 origin, direction;
  float maxDistance;
  int mask;
  QueryTriggerInteraction triggers;
  const char* hit;  // null: no hit
  // Compared only when hit is set; the rows that expect a miss carry 0.
  float distance;
};

// The first two rows differ in trigger handling alone, which takes the nearest hit from the zone
// at 2.5 to the wall at 4.5. A limit of 2 ends short of the zone's face at 2.5. The ray that
// starts at z = 5 is inside the wall, which spans 4.5 to 5.5, so it goes on to the ball: 7.5 - 5 =
// 2.5.
const RayCase kRays[] = {
    {"NearestIsTheTriggerByDefault", {0, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
     QueryTriggerInteraction::UseGlobal, "zone", 2.5f},
    {"TriggersSkippedOnRequest", {0, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
     QueryTriggerInteraction::Ignore, "wall", 4.5f},
    {"DirectionNeedNotBeUnit", {0, 0, 0}, {0, 0, 7}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
     QueryTriggerInteraction::Ignore, "wall", 4.5f},
    {"TooShortMisses", {0, 0, 0}, {0, 0, 1}, 2.0f, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal,
     nullptr, 0},
    {"MaskSelectsTheBallBehindTheWall", {0, 0, 0}, {0, 0, 1}, Mathf::Infinity, 1 << 9,
     QueryTriggerInteraction::UseGlobal, "ball", 7.5f},
    {"OriginInsideTheWallSeesPastIt", {0, 0, 5}, {0, 0, 1}, Mathf::Infinity, Physics::kAllLayers,
     QueryTriggerInteraction::UseGlobal, "ball", 2.5f},
    {"OriginInsideTheBallSeesNothingBeyond", {0, 0, 8}, {0, 0, 1}, Mathf::Infinity, Physics::kAllLayers,
     QueryTriggerInteraction::UseGlobal, nullptr, 0},
    {"ZeroDirectionHitsNothing", {0, 0, 0}, {0, 0, 0}, Mathf::Infinity, Physics::kAllLayers,
     QueryTriggerInteraction::UseGlobal, nullptr, 0},
    {"NonFiniteOriginHitsNothing", {Mathf::Infinity, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kAllLayers,
     QueryTriggerInteraction::UseGlobal, nullptr, 0},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RayCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class Raycasts : public ::testing::TestWithParam<RayCase> {};

}  // namespace

TEST_P(Raycasts, FindsTheExpectedHit) {
  const RayCase& c = GetParam();
  RayScene s;
  RaycastHit hit;
  const bool any = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
  // Ends the test on a mismatch, so the checks below do not read a hit that was never reported.
  ASSERT_EQ(any, c.hit != nullptr);
  if (!c.hit) return;
  EXPECT_EQ(hit.gameObject->name(), c.hit);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  // Holds because the rays that hit run straight along +z, so the distance adds to z alone.
  EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-3f);
  // The surfaces met look back at the origin, so their normal is close to (0, 0, -1).
  EXPECT_LT(hit.normal.z, -0.99f);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique,
// which binds the name column of the table.
INSTANTIATE_TEST_SUITE_P(Table, Raycasts, ::testing::ValuesIn(kRays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast, AllHitsNearestFirstWithBodies) {
  RayScene s;
  // Gives the ball a body while the zone and the wall have none, so the hits show both a set and a
  // null rigidbody.
  auto& rb = s.Body(*s.world.Find("ball")->GetComponent<Collider>());
  rb.setUseGravity(false);
  const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kAllLayers);
  // An assert, since the lines below index three elements.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "zone");
  EXPECT_EQ(hits[1].gameObject->name(), "wall");
  EXPECT_EQ(hits[2].gameObject->name(), "ball");
  EXPECT_EQ(hits[2].rigidbody, &rb);
  EXPECT_EQ(hits[0].rigidbody, nullptr);
}

TEST(Raycast, SeesTransformsMovedSinceTheLastStepAndDisabledCollidersDisappear) {
  RayScene s;
  // At y = 10 the zone, 2 high, is clear of the ray at y = 0. No step runs before the query, so
  // the query itself has to take up the move.
  s.world.Find("zone")->transform().setPosition({0, 10, 3});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject->name(), "wall");
  s.world.Find("wall")->GetComponent<BoxCollider>()->setEnabled(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, Physics::kAllLayers));
  EXPECT_EQ(hit.gameObject->name(), "ball");
}

// A car's own colliders around the ray's origin are passed over, whether the
// body has one collider or several.
TEST(Raycast, FromInsideABodyItSeesPastItsOwnColliders) {
  RayScene s;
  auto& car = s.Block("car", {0, 0, 0});
  // The cases share one scene and run in order: the bumper is added at the second and stays for
  // the third. Centred at z = 1.5, it is met at 1.0 from the origin. From its own centre the ray
  // passes it and reaches the wall: 4.5 - 1.5 = 3.0.
  const struct {
    bool bumper;  // a second collider on the car, ahead of the first
    Vector3 from;
    const char* hit;
    float distance;
  } kCases[] = {{false, {0, 0, 0}, "wall", 4.5f}, {true, {0, 0, 0}, "bumper", 1.0f}, {true, {0, 0, 1.5f}, "wall", 3.0f}};
  for (const auto& c : kCases) {
    // As a child of the car the bumper joins the car's body. The lookup by name keeps the third
    // case from adding another one.
    if (c.bumper && !s.world.Find("bumper")) s.With<BoxCollider>(s.Object("bumper", {0, 0, 1.5f}, &car.transform()));
    RaycastHit hit;
    // Triggers are ignored because the zone's face at 2.5 would otherwise come before the wall.
    ASSERT_TRUE(Physics::Raycast(c.from, {0, 0, 1}, hit, Mathf::Infinity, Physics::kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  }
}

TEST(Raycast, ThroughTheMainCameraScreenCentre) {
  RayScene s;
  GameObject& cam = s.Object("camera", {0, 0, -10});
  cam.setTag("MainCamera");
  s.With<Camera>(cam);
  RaycastHit hit;
  // Half the pixel size on both axes is the screen centre. The camera stands at z = -10 on the
  // line through the shapes, and ignoring triggers lets the ray pass the zone.
  ASSERT_TRUE(Physics::ScreenRaycast(
      Vector3(static_cast<float>(Camera::main()->pixelWidth()) / 2, static_cast<float>(Camera::main()->pixelHeight()) / 2, 0),
      hit, Mathf::Infinity, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject->name(), "wall");
}

TEST(Raycast, AnUprightCapsuleIsHitSideOnFromAnyHeightAlongItsSide) {
  Scene s;
  // Centred at y = 1 and 2 high, the capsule spans 0 to 2, with its straight part from 0.5 to 1.5.
  // The heights 0.2 and 1.8 below therefore meet the round ends, and 1.0 the straight side.
  auto& capsule = s.With<CapsuleCollider>(s.Object("pillar", {0, 1, 10}));
  capsule.setHeight(2.0f);
  capsule.setRadius(0.5f);
  for (float y : {0.2f, 1.0f, 1.8f}) {
    SCOPED_TRACE(y);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, y, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name(), "pillar");
  }
  EXPECT_FALSE(Physics::Raycast({0, 1, 10}, {0, 0, 1})) << "from inside it is not hit";
}

// The nearest hit is found without testing everything on the ray, so it must
// still agree with the full list: a long rotated slab whose bounds the ray
// enters first but whose face it meets last, a trigger and a masked ball in
// front, a box around the origin, and a falling body caught mid-step.
TEST(Raycast, NearestHitIsTheFrontOfAllHitsInAClutteredScene) {
  Scene s;
  // Turned by 40 degrees, the slab has bounds that begin near z = 4.2, ahead of the ball "near" at
  // about 5.5, yet a ray along x = 0 meets its face only near z = 8.6. Picking the hit by the
  // order of bounds would give the wrong collider.
  s.Box("slab", {0, 0, 9}, {0.5f, 1, 12}).transform().setEulerAngles({0, 40, 0});
  s.Box("zone", {0, 0, 2}, {1, 1, 1}, true);
  s.Ball("masked", {0.3f, 0, 3.5f}).gameObject().setLayer(9);
  s.Box("around", {0, 0, 0}, {2, 2, 2});
  s.Ball("near", {-0.4f, 0.2f, 6});
  auto& faller = s.Ball("faller", {0.2f, 3, 4.5f}, 0.7f);
  s.Body(faller);
  // A frame of 1/60 s is shorter than a 0.02 s physics step, so the queries run with time left
  // over. The body is then put at y = 0.3, among the rays, with no step after it.
  s.world.RunFrame(1.0f / 60.0f);
  faller.transform().setPosition({0.2f, 0.3f, 4.5f});
  // The filters take in everything, leave out the trigger, leave out the trigger and layer 9, and
  // keep layer 9 alone.
  const struct {
    int mask;
    QueryTriggerInteraction triggers;
  } kFilters[] = {{Physics::kAllLayers, QueryTriggerInteraction::Collide},
                  {Physics::kAllLayers, QueryTriggerInteraction::Ignore},
                  {~(1 << 9), QueryTriggerInteraction::Ignore},
                  {1 << 9, QueryTriggerInteraction::Collide}};
  // Quarters are exact in a float, so x takes nine values with 1.0 included; with three heights
  // that makes 27 rays per filter.
  for (const auto& f : kFilters)
    for (float x = -1.0f; x <= 1.0f; x += 0.25f)
      for (float y : {-0.3f, 0.0f, 0.4f}) {
        SCOPED_TRACE(testing::Message() << "x " << x << " y " << y << " mask " << f.mask);
        const Vector3 from{x, y, 0}, dir{x * 0.1f, 0, 1};
        const auto all = Physics::RaycastAll(from, dir, 30.0f, f.mask, f.triggers);
        RaycastHit hit;
        // Both queries must also agree on a miss. With layer 9 alone, the ray from x = -1 passes
        // well to the side of the one ball left, and the list is empty.
        ASSERT_EQ(Physics::Raycast(from, dir, hit, 30.0f, f.mask, f.triggers), !all.empty());
        if (all.empty()) continue;
        EXPECT_EQ(hit.collider, all.front().collider);
        EXPECT_FLOAT_EQ(hit.distance, all.front().distance);
      }
}

// A query sees every collider where its hierarchy has put it since the last
// query: moved by an ancestor (onto the ray's origin and off it again),
// reparented, moved by its new parent, or gone.
TEST(Raycast, SeesCollidersWhereTheirHierarchyPutThem) {
  // Distances are from z = -1. The box at z = 5 has its face at 4.5, so 5.5 away; moved by 3 it is
  // 8.5 away. Under b at z = 20 with its local 5 kept it sits at 25, so 25.5 away. With a at z =
  // -6 the box surrounds the ray's origin and is passed over, which leaves "back" at 39.5 + 1 =
  // 40.5.
  struct Case {
    const char* name;
    std::function<void(Scene&)> before, after;  // a query runs between them
    const char* hit;
    float distance;
  };
  const auto object = [](Scene& s, const char* name) { return &s.world.Find(name)->transform(); };
  const auto nothing = [](Scene&) {};
  const Case kCases[] = {
      {"ParentMoved", nothing, [&](Scene& s) { object(s, "a")->setPosition({0, 0, 3}); }, "box", 8.5f},
      {"GrandparentMoved", nothing, [&](Scene& s) { object(s, "root")->setPosition({0, 0, 3}); }, "box", 8.5f},
      {"ParentMovedItOntoTheOrigin", nothing, [&](Scene& s) { object(s, "a")->setPosition({0, 0, -6}); }, "back", 40.5f},
      {"ParentMovedItOffTheOrigin", [&](Scene& s) { object(s, "a")->setPosition({0, 0, -6}); },
       [&](Scene& s) { object(s, "a")->setPosition({0, 0, 3}); }, "box", 8.5f},
      {"ReparentedKeepingItsLocalPose", nothing, [&](Scene& s) { object(s, "box")->SetParent(object(s, "b"), false); },
       "box", 25.5f},
      {"NewParentMovedAfterAReparent", [&](Scene& s) { object(s, "box")->SetParent(object(s, "b")); },
       [&](Scene& s) { object(s, "b")->setPosition({0, 0, 23}); }, "box", 8.5f},
      {"OldParentMovedAfterAReparent", [&](Scene& s) { object(s, "box")->SetParent(object(s, "b")); },
       [&](Scene& s) { object(s, "a")->setPosition({0, 0, 3}); }, "box", 5.5f},
      {"MovedThenDestroyed", nothing,
       [&](Scene& s) {
         // No ray is cast between the move and the removal, so the next query meets both changes
         // at once.
         object(s, "a")->setPosition({0, 0, 3});
         Destroy(s.world.Find("box"));
         s.world.RunFrame(0.02f);
       },
       "back", 40.5f},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.Box("back", {0, 0, 40}, {4, 4, 1});
    GameObject& root = s.Object("root", {0, 0, 0});
    s.Object("a", {0, 0, 0}, &root.transform());
    s.Object("b", {0, 0, 20});
    // SetParent without its second argument keeps the world pose. That is why moving b from 20 to
    // 23 later carries an adopted box from 5 to 8.
    s.Box("box", {0, 0, 5}).transform().SetParent(object(s, "a"));
    c.before(s);
    RaycastHit hit;
    // This query makes the world take in the starting layout. Without it the second one would see
    // the final layout as its first, and a missed change would go unnoticed.
    ASSERT_TRUE(Physics::Raycast({0, 0, -1}, {0, 0, 1}, hit));
    c.after(s);
    ASSERT_TRUE(Physics::Raycast({0, 0, -1}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  }
}

// A collider on its body's own object keeps its place in the body through
// moves and turns of the object; a new scale, here or above, or a new centre
// of mass is taken up.
TEST(Raycast, ABodysOwnColliderFollowsMovesScalesAndCentreOfMass) {
  Scene s;
  GameObject& rig = s.Object("rig", {0, 0, 0});
  auto& car = s.Block("car", {0, 0, 10});
  Transform& t = car.transform();
  t.SetParent(&rig.transform());
  Rigidbody& body = *car.attachedRigidbody();
  // The steps build on one another, so their order matters. With x scaled to 4 and lying along the
  // ray, the face is 2 ahead of the centre: 30 - 2 = 28. Scaling the parent's z by 2 takes the
  // centre from 40 to 80 but leaves those 2 as they are, which gives 78. Moving the centre of mass
  // must not shift the shape, so 78 stays.
  const struct {
    const char* name;
    std::function<void()> change;
    float distance;
  } kSteps[] = {
      {"AsPlaced", [] {}, 9.5f},
      {"Moved", [&] { t.setPosition({0, 0, 20}); }, 19.5f},
      {"MovedAndTurned", [&] { t.setPosition({0, 0, 30});
         t.setEulerAngles({0, 90, 0}); }, 29.5f},
      {"Scaled", [&] { t.setLocalScale({4, 1, 1}); }, 28.0f},  // its x axis lies along the ray
      {"MovedAfterTheScale", [&] { t.setPosition({0, 0, 40}); }, 38.0f},
      {"ParentScaled", [&] { rig.transform().setLocalScale({1, 1, 2}); }, 78.0f},  // it sits at z = 80 now
      {"CentreOfMassMoved", [&] { body.setCenterOfMass({1, 0, 0}); }, 78.0f},
      {"MovedAfterTheCentre", [&] { t.setPosition({0, 0, 60}); }, 58.0f},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    step.change();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name(), "car");
    EXPECT_NEAR(hit.distance, step.distance, 1e-3f);
    // The step comes after the query, so each change is first seen by a ray and then carried
    // through the simulation before the next change.
    s.Steps(1);
  }
}

// Each world's queries see the moves made in it, whatever the other world
// queried in between.
TEST(Raycast, EachWorldSeesItsOwnMoves) {
  Scene first;
  first.Box("box", {0, 0, 5});
  Scene second;
  second.Box("box", {0, 0, 5});
  // The worlds are queried directly, since the test has to choose which of the two answers.
  PhysicsWorld& one = first.world.System<PhysicsWorld>();
  PhysicsWorld& two = second.world.System<PhysicsWorld>();
  RaycastHit hit;
  ASSERT_TRUE(one.Raycast({0, 0, 0}, {0, 0, 1}, &hit, Mathf::Infinity, Physics::kAllLayers,
                          QueryTriggerInteraction::UseGlobal));
  // Both boxes move before either world is queried again. The query on the second world must not
  // use up the move pending in the first, whose box is then met at 9 - 0.5 = 8.5.
  first.world.Find("box")->transform().setPosition({0, 0, 9});
  second.world.Find("box")->transform().setPosition({0, 0, 7});
  ASSERT_TRUE(two.Raycast({0, 0, 0}, {0, 0, 1}, &hit, Mathf::Infinity, Physics::kAllLayers,
                          QueryTriggerInteraction::UseGlobal));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  ASSERT_TRUE(one.Raycast({0, 0, 0}, {0, 0, 1}, &hit, Mathf::Infinity, Physics::kAllLayers,
                          QueryTriggerInteraction::UseGlobal));
  EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}
