#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"
#include "engine/core/Log.h"

using namespace eng;
using physics_test::Scene;

namespace {

struct SlideCase {
  const char* name;
  float boxFriction;    // at build; < 0: left at the default
  float floorFriction;  // at build; < 0: left at the default
  float boxLater;       // set once the box rests; < 0: left as it is
  bool slides;
};

class FrictionSlide : public ::testing::TestWithParam<SlideCase> {};

// A box resting on the floor is pushed along x at 2 units/s and left alone.
TEST_P(FrictionSlide, DecidesWhetherAPushedBoxSlidesOrStops) {
  const SlideCase& c = GetParam();
  Scene s;
  BoxCollider& floor = s.Floor();
  BoxCollider& box = s.Box("box", {0, 0.5f, 0});
  Rigidbody& rb = s.Body(box);
  if (c.boxFriction >= 0) box.setFriction(c.boxFriction);
  if (c.floorFriction >= 0) floor.setFriction(c.floorFriction);
  s.Steps(10);
  if (c.boxLater >= 0) box.setFriction(c.boxLater);
  rb.setVelocity({2, 0, 0});
  s.Steps(75);
  if (c.slides) {
    EXPECT_GT(rb.velocity().x, 1.9f);
    EXPECT_GT(rb.position().x, 2.8f);
  } else {
    EXPECT_LT(std::abs(rb.velocity().x), 0.05f);
    EXPECT_LT(rb.position().x, 1.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrictionSlide,
                         ::testing::Values(SlideCase{"Default", -1, -1, -1, false},
                                           SlideCase{"SlipperyBox", 0, -1, -1, true},
                                           SlideCase{"SlipperyFloor", -1, 0, -1, true},
                                           SlideCase{"SlipperyBoxSetAtRunTime", -1, -1, 0, true},
                                           SlideCase{"GripRestoredAtRunTime", 0, -1, 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two boxes under one body: the slippery one lets the whole body slide.
TEST(ColliderFriction, BodyGripsAsItsLeastGrippingCollider) {
  Scene s;
  s.Floor();
  GameObject& sled = s.Object("sled", {0, 0.5f, 0});
  Rigidbody& rb = s.With<Rigidbody>(sled);
  rb.setFreezeRotation(true);
  s.With<BoxCollider>(s.Object("left", {-1, 0.5f, 0}, &sled.transform()));
  auto& right = s.With<BoxCollider>(s.Object("right", {1, 0.5f, 0}, &sled.transform()));
  right.setFriction(0);
  s.Steps(10);
  rb.setVelocity({0, 0, 2});
  s.Steps(50);
  EXPECT_GT(rb.velocity().z, 1.9f);
  right.setEnabled(false);  // the gripping box alone
  s.Steps(50);
  EXPECT_LT(std::abs(rb.velocity().z), 0.05f);
}

TEST(ColliderFriction, NegativeOrNonFiniteValuesAreRefused) {
  Scene s;
  auto& box = s.Box("box", {});
  box.setFriction(0.2f);
  box.setFriction(-1);
  box.setFriction(std::nanf(""));
  EXPECT_FLOAT_EQ(box.friction(), 0.2f);
  EXPECT_TRUE(Log::Contains("Collider on box: refused friction -1"));
}

}  // namespace
