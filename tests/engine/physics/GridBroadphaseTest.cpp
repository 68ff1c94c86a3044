// Pairs and rays across the broadphase's ground columns: moves over column
// edges, objects a whole grid apart (which share columns), wide objects and
// rays that walk many columns.
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/Physics.h"

using namespace eng;
using physics_test::Scene;

namespace {
// One repeat of the broadphase grid (128 columns of 4 m): objects this far
// apart along x or z share columns.
constexpr float kRepeat = 512.0f;
}  // namespace

TEST(GridBroadphase, PairsAndRaysFollowAMoverAcrossColumnsAndNeverAcrossTheGridRepeat) {
  Scene s;
  s.Box("zone", {0, 0, 0}, {3, 3, 3}, true);
  s.Box("far zone", {kRepeat, 0, 0}, {3, 3, 3}, true);
  s.Box("street", {0, 0, 0}, {2000, 1, 2000}, true);  // over every column
  auto& mover = s.Block("mover", {-30, 5, 0});
  s.Listen(mover.gameObject());
  const struct {
    Vector3 to;
    std::vector<std::string> heard;
  } kMoves[] = {
      {{-30, 5, 0}, {}},
      {{-30, 0, 0}, {"mover.TriggerEnter(street)"}},
      {{-1.9f, 0, 0.1f}, {"mover.TriggerEnter(zone)"}},  // one column over
      {{1.9f, 0, -0.1f}, {}},                             // across the column edges, still inside
      {{kRepeat + 5, 0, 0}, {"mover.TriggerExit(zone)"}},  // the far zone's columns, not its bounds
      {{kRepeat, 0, 0}, {"mover.TriggerEnter(far zone)"}},
      {{kRepeat, 0, kRepeat}, {"mover.TriggerExit(far zone)"}},  // the zone's columns again
      {{0, 0, 0}, {"mover.TriggerEnter(zone)"}},                 // a jump back
      {{0, 900, 0}, {"mover.TriggerExit(zone)", "mover.TriggerExit(street)"}},
  };
  for (const auto& m : kMoves) {
    s.log.clear();
    mover.transform().setPosition(m.to);
    s.Steps(1);
    EXPECT_EQ(s.log, m.heard) << "at " << m.to.x << ", " << m.to.y << ", " << m.to.z;
    RaycastHit hit;  // and a ray finds it in its new columns
    ASSERT_TRUE(Physics::Raycast(m.to + Vector3(0, 50, 0), {0, -1, 0}, hit, Mathf::Infinity, Physics::kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject->name(), "mover");
  }
}

TEST(GridBroadphase, ABodyFallsOntoAWideFloorFarOutAndObjectsComeAndGo) {
  Scene s;
  s.Box("floor", {0, -0.5f, 0}, {400, 1, 400});
  auto& ball = s.Ball("ball", {150, 2, -170});
  s.Body(ball);
  s.Listen(ball.gameObject());
  s.Steps(100);
  EXPECT_EQ(s.log, (std::vector<std::string>{"ball.CollisionEnter(floor)"}));
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
  // Zones made and destroyed around it: the slots they free are taken again.
  for (int round = 0; round < 3; ++round) {
    s.log.clear();
    auto& zone = s.Box("zone", {150, 0.5f, -170}, {2, 2, 2}, true);
    s.Steps(1);
    EXPECT_EQ(s.log, (std::vector<std::string>{"ball.TriggerEnter(zone)"}));
    Destroy(&zone.gameObject());
    s.Steps(2);
  }
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

namespace {
struct LongRay {
  const char* name;
  Vector3 origin, direction;
  float maxDistance;
  const char* hit;  // null: no hit
  float distance;
};

// Boxes one metre a side; the floor spans the street.
const LongRay kLongRays[] = {
    {"DownTheStreetOverManyColumns", {-190, 1, 0.3f}, {1, 0, 0}, Mathf::Infinity, "east", 379.5f},
    {"Diagonally", {0, 1, 0}, {37, 0, 41}, Mathf::Infinity, "diagonal", 54.554f},
    {"FromFarOutsideEverything", {900, 1, 0.3f}, {-1, 0, 0}, Mathf::Infinity, "east", 709.5f},
    {"StraightDown", {37, 50, 41}, {0, -1, 0}, Mathf::Infinity, "diagonal", 48.5f},
    {"AlongAColumnEdge", {8, 1, -50}, {0, 0, 1}, Mathf::Infinity, "edge", 79.5f},
    {"ShortOfIt", {-190, 1, 0.3f}, {1, 0, 0}, 379.0f, nullptr, 0},
    {"PastTheGridRepeat", {2, 1, -20}, {0, 0, 1}, Mathf::Infinity, nullptr, 0},
    {"OutOfTheWorld", {0, 1, 0}, {0, 1, 0}, Mathf::Infinity, nullptr, 0},
};

void PrintTo(const LongRay& c, std::ostream* os) { *os << c.name; }

class LongRays : public ::testing::TestWithParam<LongRay> {};
}  // namespace

TEST_P(LongRays, FindTheBoxAcrossTheGrid) {
  const LongRay& c = GetParam();
  Scene s;
  s.Box("floor", {0, -0.5f, 0}, {400, 1, 400});
  s.Box("east", {190, 1, 0}, {1, 1, 1});
  s.Box("diagonal", {37, 1, 41}, {1, 1, 1});
  s.Box("edge", {8, 1, 30}, {1, 1, 1});          // straddles the columns either side of x = 8
  s.Box("repeat", {2 + kRepeat, 1, 5}, {1, 1, 1});  // shares the columns the ray from (2, 1, -20) walks
  RaycastHit hit;
  const bool any = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance);
  ASSERT_EQ(any, c.hit != nullptr);
  if (!c.hit) return;
  EXPECT_EQ(hit.gameObject->name(), c.hit);
  EXPECT_NEAR(hit.distance, c.distance, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Table, LongRays, ::testing::ValuesIn(kLongRays),
                         [](const auto& info) { return std::string(info.param.name); });
