/*
 * Casts 2D rays at colliders placed in a World and checks which one is hit, how far away and on
 * which face. The table in kRays drives one parameterised test, with a new Scene2D for each row,
 * while the other tests move, scale, disable or rotate colliders between casts. Physics2D::Raycast
 * takes no world argument, so a test builds its world first and keeps it alive while it casts.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DWorld.h"

using namespace eng;

namespace {
// Along +x from the origin: a sensor at x=1, box "near" (layer 8) at x=3,
// box "far" (layer 9) at x=6, circle "ring" (layer 10) at x=9.
struct Scene2D {
  World world;
  Scene2D() {
    Box("sensor", 1, 0).setIsTrigger(true);
    Box("near", 3, 8);
    Box("far", 6, 9);
    GameObject& ring = world.CreateObject("ring");
    ring.transform().setPosition({9, 0, 0});
    ring.setLayer(10);
    ring.AddComponent<CircleCollider2D>()->setRadius(1);
  }
  // The z of 5 lies off the plane of the ray, yet the rows expect hits, so depth must play no part
  // in a 2D cast.
  BoxCollider2D& Box(const char* name, float x, int layer) {
    GameObject& o = world.CreateObject(name);
    o.transform().setPosition({x, 0, 5});
    o.setLayer(layer);
    return *o.AddComponent<BoxCollider2D>();
  }
};

struct Ray2DCase {
  const char* name;
  Vector2 origin;
  // Bit n stands for layer n, so 1 << 9 lets the ray see only "far".
  int mask;
  bool triggers;
  // Null means that the ray must hit nothing; distance is then not compared.
  const char* hit;
  float distance;
};

void PrintTo(const Ray2DCase& c, std::ostream* os) { *os << c.name; }

// Distances run to the near face: the box at 3 is 1 wide, so 3 - 0.5 = 2.5, and the circle gives 9
// - 1 = 8.
const Ray2DCase kRays[] = {
    {"NearestSolidBox", {0, 0}, Physics2D::kAllLayers, false, "near", 2.5f},
    {"SensorsOnRequest", {0, 0}, Physics2D::kAllLayers, true, "sensor", 0.5f},
    {"MaskSkipsTheNearBox", {0, 0}, 1 << 9, false, "far", 5.5f},
    {"MaskReachesTheCircle", {0, 0}, 1 << 10, false, "ring", 8.0f},
    {"NoLayerInMask", {0, 0}, 1 << 12, false, nullptr, 0},
    {"OriginInsideABoxSkipsIt", {3, 0}, Physics2D::kAllLayers, false, "far", 2.5f},
    {"OriginInsideTheCircleSkipsIt", {9, 0}, Physics2D::kAllLayers, false, nullptr, 0},
};

class Raycasts2D : public ::testing::TestWithParam<Ray2DCase> {};
}  // namespace

TEST_P(Raycasts2D, FindTheExpectedCollider) {
  const Ray2DCase& c = GetParam();
  Scene2D s;
  const RaycastHit2D hit = Physics2D::Raycast(c.origin, {1, 0}, Mathf::Infinity, c.mask, c.triggers);
  ASSERT_EQ(static_cast<bool>(hit), c.hit != nullptr);
  if (!c.hit) return;
  EXPECT_EQ(hit.gameObject->name(), c.hit);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  EXPECT_NEAR(hit.point.x, c.origin.x + c.distance, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
}

// The row's name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, Raycasts2D, ::testing::ValuesIn(kRays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2D, FollowsTransformsSizesAndSwitches) {
  Scene2D s;
  GameObject& near = *s.world.Find("near");
  near.transform().setPosition({3, 4, 0});  // out of the ray
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject->name(), "far");
  near.transform().setPosition({3, 0, 0});
  near.transform().setLocalScale({4, 1, 1});  // now 4 wide
  // Scaled about its centre at x=3, the box reaches from 1 to 5.
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 1.0f, 1e-3f);
  near.GetComponent<BoxCollider2D>()->setEnabled(false);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject->name(), "far");
  // The face of "far" is at 5.5, just past the limit of 5.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 5.0f));
  const RaycastHit2D limited = Physics2D::Raycast({0, 0}, {1, 0}, 11.0f);
  EXPECT_NEAR(limited.fraction, 5.5f / 11.0f, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
  // The disabled box drops out of the count, but the sensor stays in: sensor, far and ring.
  EXPECT_EQ(s.world.System<Physics2DWorld>().colliderCount(), 3);
}

TEST(Physics2D, RotatedBoxIsHitOnItsTurnedFace) {
  World w;
  GameObject& o = w.CreateObject("diamond");
  o.transform().setPosition({4, 0, 0});
  o.transform().setEulerAngles({0, 0, 45});
  o.AddComponent<BoxCollider2D>()->setSize({2, 2});
  const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  // Half the diagonal of a 2 by 2 box is sqrt(2), so the corner facing the ray is at about 2.586.
  EXPECT_NEAR(hit.distance, 4.0f - std::sqrt(2.0f), 1e-3f);
}
