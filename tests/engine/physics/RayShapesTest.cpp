/*
 * Checks where rays enter boxes, spheres and capsules, first by calling RayShape on geometry built
 * by hand, then through Physics::Raycast on colliders in a running scene. The first part is a
 * table with one test per row, giving a shape, a ray and the distance and normal expected. The
 * second puts two colliders under one body and checks that each is still found at its own place,
 * with its own slant and its own identity, when the body turns round.
 */
#include "engine/physics/RayShapes.h"

#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/Physics.h"

using namespace eng;
using physics_test::Scene;

namespace {

// Distance from the centre to a vertical edge of a box with half extents of 1, which is how far
// the box reaches towards the ray once it is turned by 45 degrees.
constexpr float kRoot2 = 1.41421356f;
constexpr float kHalfRoot2 = 0.70710678f;

// Takes half extents, where Scene::Box takes the full size: {1, 1, 1} here matches setSize({2, 2,
// 2}) in the compound test.
ColliderGeometry BoxAt(Vector3 centre, Vector3 half, Quaternion rotation = Quaternion::identity()) {
  ColliderGeometry g;
  g.kind = ColliderShape::Box;
  g.center = centre;
  g.rotation = rotation;
  g.halfExtents = half;
  return g;
}
ColliderGeometry SphereAt(Vector3 centre, float radius) {
  ColliderGeometry g;
  g.kind = ColliderShape::Sphere;
  g.center = centre;
  g.radius = radius;
  return g;
}
// halfHeight covers the straight part only and the caps add the radius. With 0.5 and 1 the tip is
// 1.5 from the centre, so a ray from 5 away along the axis travels 3.5.
ColliderGeometry CapsuleAt(Vector3 centre, float radius, float halfHeight, int axis,
                           Quaternion rotation = Quaternion::identity()) {
  ColliderGeometry g;
  g.kind = ColliderShape::Capsule;
  g.center = centre;
  g.rotation = rotation;
  g.radius = radius;
  g.halfHeight = halfHeight;
  g.axis = axis;
  return g;
}

// Directions are unit vectors, so distances are in world units. For a row with hits false,
// distance and normal are fillers that are not compared.
struct ShapeCase {
  const char* name;
  ColliderGeometry shape;
  Vector3 origin, direction;
  float length;
  bool hits;
  float distance;
  Vector3 normal;
};

// A unit-half box, a unit sphere and a capsule of radius 0.5 with a straight
// part from -1 to 1, mostly around (0, 0, 5).
const Vector3 kAt{0, 0, 5};
const ShapeCase kShapes[] = {
    {"BoxAlongAnAxis", BoxAt(kAt, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, 100, true, 4, {0, 0, -1}},
    {"BoxFromTheSide", BoxAt(kAt, {1, 1, 1}), {5, 0.5f, 5}, {-1, 0, 0}, 100, true, 4, {1, 0, 0}},
    {"BoxAcrossAxesEntersTheFaceReachedLast", BoxAt(kAt, {1, 1, 1}), {-3, -2.5f, 5}, {kHalfRoot2, kHalfRoot2, 0}, 100,
     true, 2 * kRoot2, {-1, 0, 0}},
    {"BoxGrazedJustOutside", BoxAt(kAt, {1, 1, 1}), {1.001f, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
    {"BoxRotatedIsHitOnTheSlantedFace", BoxAt(kAt, {1, 1, 1}, Quaternion::Euler(0, 45, 0)), {0.5f, 0, 0}, {0, 0, 1},
     100, true, 5 - kRoot2 + 0.5f, {kHalfRoot2, 0, -kHalfRoot2}},
    {"BoxRotatedMissedPastItsCorner", BoxAt(kAt, {1, 1, 1}, Quaternion::Euler(0, 45, 0)), {1.42f, 0, 0}, {0, 0, 1},
     100, false, 0, {}},
    {"BoxShortRay", BoxAt(kAt, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, 3.99f, false, 0, {}},
    {"BoxBehind", BoxAt(kAt, {1, 1, 1}), {0, 0, 0}, {0, 0, -1}, 100, false, 0, {}},
    {"BoxFromInside", BoxAt(kAt, {1, 1, 1}), {0.5f, 0, 5}, {0, 0, 1}, 100, false, 0, {}},
    {"SphereCentreOn", SphereAt(kAt, 1), {0, 0, 0}, {0, 0, 1}, 100, true, 4, {0, 0, -1}},
    {"SphereOffCentre", SphereAt(kAt, 1), {0.6f, 0, 0}, {0, 0, 1}, 100, true, 4.2f, {0.6f, 0, -0.8f}},
    {"SphereFromAcross", SphereAt(kAt, 1), {-3, 5, 5}, {0, -1, 0}, 100, false, 0, {}},
    {"SphereGrazedJustOutside", SphereAt(kAt, 1), {0, 1.001f, 0}, {0, 0, 1}, 100, false, 0, {}},
    {"SphereShortRay", SphereAt(kAt, 1), {0, 0, 0}, {0, 0, 1}, 3.99f, false, 0, {}},
    {"SphereFromInside", SphereAt(kAt, 1), {0, 0, 5.5f}, {0, 0, 1}, 100, false, 0, {}},
    {"CapsuleCylinderSideOn", CapsuleAt(kAt, 0.5f, 1, 1), {0, 0.5f, 0}, {0, 0, 1}, 100, true, 4.5f, {0, 0, -1}},
    {"CapsuleCylinderAcross", CapsuleAt(kAt, 0.5f, 1, 1), {-5, 0, 0}, {kHalfRoot2, 0, kHalfRoot2}, 100, true,
     5 * kRoot2 - 0.5f, {-kHalfRoot2, 0, -kHalfRoot2}},
    {"CapsuleCapSideOn", CapsuleAt(kAt, 0.5f, 1, 1), {0, 1.3f, 0}, {0, 0, 1}, 100, true, 4.6f, {0, 0.6f, -0.8f}},
    {"CapsuleCapGrazedJustAbove", CapsuleAt(kAt, 0.5f, 1, 1), {0, 1.501f, 0}, {0, 0, 1}, 100, false, 0, {}},
    {"CapsuleAlongItsAxis", CapsuleAt(kAt, 0.5f, 1, 1), {0, 10, 5}, {0, -1, 0}, 100, true, 8.5f, {0, 1, 0}},
    {"CapsuleAlongItsAxisOffCentre", CapsuleAt(kAt, 0.5f, 1, 1), {0.3f, 10, 5}, {0, -1, 0}, 100, true, 8.6f,
     {0.6f, 0.8f, 0}},
    {"CapsuleAlongZ", CapsuleAt(kAt, 0.5f, 1, 2), {0, 0, 0}, {0, 0, 1}, 100, true, 3.5f, {0, 0, -1}},
    {"CapsuleTurnedOnItsSide", CapsuleAt(kAt, 0.5f, 1, 1, Quaternion::Euler(0, 0, 90)), {1.3f, 0, 0}, {0, 0, 1}, 100,
     true, 4.6f, {0.6f, 0, -0.8f}},
    {"CapsuleShortRay", CapsuleAt(kAt, 0.5f, 1, 1), {0, 0.5f, 0}, {0, 0, 1}, 4.4f, false, 0, {}},
    {"CapsuleFromInsideACap", CapsuleAt(kAt, 0.5f, 1, 1), {0, 1.2f, 5}, {0, 0, 1}, 100, false, 0, {}},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class RayShapes : public ::testing::TestWithParam<ShapeCase> {};

}  // namespace

TEST_P(RayShapes, MeetsTheSurfaceWhereItEntersIt) {
  const ShapeCase& c = GetParam();
  RayShapeHit hit;
  // An assert, so that a wrong answer ends the test before the hit is read.
  ASSERT_EQ(RayShape(c.shape, c.origin, c.direction, c.length, hit), c.hits);
  if (!c.hits) return;
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  // The length of the difference bounds the error in all three components at once.
  EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0.0f, 1e-4f);
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, RayShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// A man's capsule above his body's frame and a turned box on his arm are the
// children of his body's compound: each is hit where it stands, as the
// collider it is, whichever way the body faces.
TEST(RayShapes, CompoundChildrenAreHitWhereTheirBodyCarriesThem) {
  // Half a turn carries the arm from x = 2 to x = -2, while the capsule, centred on the turning
  // axis, stays put.
  for (const float yaw : {0.0f, 180.0f}) {
    SCOPED_TRACE(yaw);
    Scene s;
    GameObject& man = s.Object("man", {0, 0, 10});
    man.transform().setEulerAngles({0, yaw, 0});
    auto& capsule = s.With<CapsuleCollider>(man);
    capsule.setCenter({0, 1, 0});
    // Kinematic, so that gravity doesn't move the body during the frame; the distances below are
    // held to 1e-4.
    s.With<Rigidbody>(man).setIsKinematic(true);
    GameObject& arm = s.Object("arm", {0, 0, 0}, &man.transform());
    arm.transform().setLocalPosition({2, 0, 0});
    arm.transform().setLocalEulerAngles({0, 45, 0});
    auto& box = s.With<BoxCollider>(arm);
    box.setSize({2, 2, 2});
    s.world.RunFrame(0.02f);
    const float side = yaw == 0.0f ? 1.0f : -1.0f;  // where the arm is
    // Rays start at z = 0 and run towards the man at z = 10. The box's near edge is at 10 -
    // kRoot2, and its 45 degree faces recede by as much as a ray is off centre: x = 2.5 is 0.5
    // beyond the arm and adds 0.5, x = 1.6 is 0.4 short of it, adds 0.4 and meets the other face.
    const struct {
      Vector3 from;
      Collider* hit;
      float distance;
      Vector3 normal;
    } kRays[] = {
        {{0, 1, 0}, &capsule, 9.5f, {0, 0, -1}},
        {{0, 1.8f, 0}, &capsule, 9.6f, {0, 0.6f, -0.8f}},
        {{2.5f * side, 0, 0}, &box, 10 - kRoot2 + 0.5f, {kHalfRoot2 * side, 0, -kHalfRoot2}},
        {{1.6f * side, 0, 0}, &box, 10 - kRoot2 + 0.4f, {-kHalfRoot2 * side, 0, -kHalfRoot2}},
    };
    for (const auto& r : kRays) {
      SCOPED_TRACE(testing::Message() << "from x " << r.from.x << " y " << r.from.y);
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(r.from, {0, 0, 1}, hit));
      EXPECT_EQ(hit.collider, r.hit);
      // Both colliders report the man's body, including the box, whose own object has none.
      EXPECT_EQ(hit.rigidbody, man.GetComponent<Rigidbody>());
      EXPECT_NEAR(hit.distance, r.distance, 1e-4f);
      EXPECT_NEAR((hit.normal - r.normal).magnitude(), 0.0f, 1e-4f);
    }
  }
}
