/*
 * Runs a BoatController on a WaterSurface and checks floating height, free fall, steering and
 * engine sound, then checks the wave offset on its own. A BoatLevel test sets start if it needs
 * another height, calls Load() so that build() fills the world and sets the boat and sea pointers,
 * and then steps frames of 0.02 s. Input axes stay set from frame to frame until the test changes
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "player/BoatController.h"
#include "player/WaterSurface.h"

namespace {

// A sea (top at y = 0, 10 deep) and the boat, a 3 x 3 x 6 box.
struct BoatLevel : ::testing::Test {
  static constexpr float kStep = 0.02f;
  eng::World world;
  BoatController* boat = nullptr;
  WaterSurface* sea = nullptr;
  // build() reads this while loading, so another height must be set before Load().
  eng::Vector3 start{0.0f, 0.0f, 0.0f};

  void Load() {
    eng::Build b;
    b.scenes.push_back({"Sea", [this](eng::World& w) { build(w); }});
    world.SetBuild(b);
    world.LoadSceneNow(0);
  }
  void build(eng::World& w) {
    eng::GameObject& water = w.CreateObject("Water");
    water.transform().setPosition({0.0f, -5.0f, 0.0f});
    water.AddComponent<eng::BoxCollider>()->setSize({400.0f, 10.0f, 400.0f});
    sea = water.AddComponent<WaterSurface>();
    eng::GameObject& o = w.CreateObject("Boat");
    o.transform().setPosition(start);
    o.AddComponent<eng::BoxCollider>()->setSize({3.0f, 3.0f, 6.0f});
    boat = o.AddComponent<BoatController>();
    boat->engineSound.name = "engine";
  }
  // build() adds no Rigidbody itself and the lookup is dereferenced unchecked, so call this only
  // once the boat has one; the tests step frames first.
  eng::Rigidbody& Body() { return *boat->GetComponent<eng::Rigidbody>(); }
  void Frames(int n) { world.RunFrames(n, kStep); }
};

}  // namespace

TEST_F(BoatLevel, TheBoatFloatsWhereItsWeightMeetsTheBuoyancyAndItsEngineIdles) {
  Load();
  Frames(1);
  EXPECT_FLOAT_EQ(Body().mass(), 3000.0f);
  EXPECT_TRUE(boat->GetComponent<eng::AudioSource>()->isPlaying());
  EXPECT_TRUE(boat->GetComponent<eng::AudioSource>()->loop);
  Frames(1500);
  // mass 3000, volume 9000: a third under, so the centre is half a metre above the top.
  EXPECT_NEAR(boat->transform().position().y, 0.5f, 0.1f);
  EXPECT_NEAR(Body().velocity().y, 0.0f, 0.1f);
  EXPECT_FLOAT_EQ(boat->GetComponent<eng::AudioSource>()->volume, 0.3f);
  EXPECT_NEAR(boat->GetComponent<eng::AudioSource>()->pitch, 0.3f, 1e-4f);
}

TEST_F(BoatLevel, OutOfTheWaterItFallsFreely) {
  start = {0.0f, 30.0f, 0.0f};
  Load();
  // Half a second of fall covers about 1.2 units, so a boat starting at 30 stays clear of the
  // water.
  Frames(25);
  // Gravity and the body's drag of 0.1 alone.
  float v = 0.0f;
  for (int i = 0; i < 25; ++i) v = (v - 9.81f * kStep) * (1.0f - 0.1f * kStep);
  EXPECT_NEAR(Body().velocity().y, v, 0.02f);
}

TEST_F(BoatLevel, TheMotorDrivesItAndTheRudderTurnsItTheSameWayBothWays) {
  Load();
  Frames(300);
  world.input().SetAxis("Vertical", 1.0f);
  Frames(300);
  EXPECT_GT(boat->transform().position().z, 3.0f);
  EXPECT_GT(boat->GetComponent<eng::AudioSource>()->volume, 1.2f);
  const float yaw0 = boat->transform().eulerAngles().y;
  world.input().SetAxis("Horizontal", 1.0f);
  Frames(50);
  // The signed shortest difference keeps a turn across 0 or 360 degrees small, and its sign is
  // compared further down.
  const float turned = eng::Mathf::DeltaAngle(yaw0, boat->transform().eulerAngles().y);
  EXPECT_GT(std::abs(turned), 1.0f);
  // Backward with the same rudder turns the same way.
  world.input().SetAxis("Vertical", -1.0f);
  world.input().SetAxis("Horizontal", 0.0f);
  Frames(400);
  // Velocity projected on the boat's own forward, since the rudder has turned it away from +Z;
  // below zero means it is really going backward.
  EXPECT_LT(Body().velocity().z * boat->transform().forward().z + Body().velocity().x * boat->transform().forward().x,
            0.0f);
  const float yaw1 = boat->transform().eulerAngles().y;
  world.input().SetAxis("Horizontal", 1.0f);
  Frames(50);
  const float turnedBack = eng::Mathf::DeltaAngle(yaw1, boat->transform().eulerAngles().y);
  // A positive product needs two non-zero turns of the same sign.
  EXPECT_GT(turned * turnedBack, 0.0f);
}

TEST_F(BoatLevel, WithoutControlTheAxesDoNothing) {
  Load();
  boat->canControl = false;
  Frames(300);
  const float z = boat->transform().position().z;
  world.input().SetAxis("Vertical", 1.0f);
  Frames(100);
  EXPECT_NEAR(boat->transform().position().z, z, 0.05f);
}

TEST(WaterSurface, TheFirstWaveAtItsDefaultFrequencyMovesNothing) {
  WaterSurface w;
  w.waveFreq2 = 0.0f;
  w.waveFreq3 = 0.0f;
  // At 3.7 a frequency of 1 would give sin(3.7), about -0.53, so an exact zero shows that the
  // default frequency contributes nothing.
  EXPECT_EQ(w.waveOffset(3.7f), eng::Vector3());
  w.waveFreq1 = 1.0f;
  EXPECT_NEAR(w.waveOffset(1.0f).x, 0.08f * std::sin(1.0f), 1e-6f);
  EXPECT_NEAR(w.waveOffset(1.0f).z, 0.015f * std::sin(1.0f), 1e-6f);
}
