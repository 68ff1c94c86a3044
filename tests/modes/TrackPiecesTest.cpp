#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "modes/Objectscontroller.h"
#include "modes/PoliceMover.h"
#include "modes/RobotUP.h"
#include "modes/ShowPaths.h"
#include "modes/SwatControllertest.h"
#include "modes/TrainController.h"
#include "modes/TrainMovers.h"
#include "tests/modes/HazardFixture.h"

using runfix::HazardScene;

// A ramp raises the ramp flag and stops the body's fall at its entry; its
// exit lowers the flag.
TEST(TrackPieces, ARampHoldsTheFlagWhileTheRunnerIsOnIt) {
  HazardScene s;
  scenes::PlaceRamp(s.w, s.leg(), 30.0f);
  auto& rigidbody = *s.body().GetComponent<eng::Rigidbody>();
  s.runTo(27.0f);
  rigidbody.setVelocity({0.0f, -3.0f, 0.0f});
  ASSERT_TRUE(s.runUntil([] { return static_cast<bool>(SwatControllertest::IsatRamp); }, 1.0));
  EXPECT_NEAR(rigidbody.velocity().y, 0.0f, 0.5f);
  s.runFor(0.5);
  EXPECT_FALSE(SwatControllertest::IsatRamp);
}

// The train's start trigger sets all eight cars rolling along their own
// forward axes; they never stop, and a second entry changes nothing.
TEST(TrackPieces, TheTrainRollsOnOnceStarted) {
  HazardScene s;
  eng::GameObject& start = scenes::PlaceTrain(s.w, s.leg(), 40.0f, 14.0f, 25.0f, 300.0f);
  auto& train = *start.GetComponent<TrainController>();
  eng::GameObject* cars[] = {train.tr1.get(), train.tr2.get(), train.tr3.get(), train.tr4.get(),
                             train.tr5.get(), train.tr6.get(), train.tr7.get(), train.tr8.get()};
  cars[7]->transform().setRotation(eng::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
  const eng::Vector3 last = cars[7]->transform().position();
  const float first = cars[0]->transform().position().z;
  s.runFor(0.5);
  EXPECT_EQ(cars[0]->transform().position().z, first);
  s.runTo(41.0f);
  for (eng::GameObject* car : cars) EXPECT_TRUE(car->GetComponent<TrainMovers>()->enabled());
  const float startedAt = cars[0]->transform().position().z;
  s.runFor(2.0);
  EXPECT_NEAR(cars[0]->transform().position().z, startedAt + 50.0f, 1.0f);
  // The turned car went as far along its own forward, +x.
  EXPECT_NEAR(cars[7]->transform().position().x - last.x, cars[0]->transform().position().z - first, 0.01f);
  EXPECT_NEAR(cars[7]->transform().position().z, last.z, 0.01f);
  // A second entry: the same speed, no reset.
  s.body().transform().setPosition({0.0f, s.at().y, 39.0f});
  const float before = cars[0]->transform().position().z;
  s.runFor(1.0);
  EXPECT_NEAR(cars[0]->transform().position().z, before + 25.0f, 1.0f);
}

// The drop throws the runner down at 12 along the trigger's down axis,
// whatever its mass, and stops its climb 0.4 s later with the climb speed
// back at 20; two entries give two throws.
TEST(TrackPieces, TheDropThrowsTheRunnerDownAndEndsTheClimb) {
  for (int entries : {1, 2}) {
    SCOPED_TRACE(entries);
    eng::ResetStatics();
    HazardScene s;
    auto& rigidbody = *s.body().GetComponent<eng::Rigidbody>();
    rigidbody.setMass(500.0f);
    rigidbody.setUseGravity(false);
    eng::GameObject& start = scenes::PlaceTrain(s.w, s.leg(), 300.0f, 14.0f, 25.0f, 30.0f);
    (void)start;
    s.climb().setEnabled(true);
    s.climb().speed = 7.0f;
    s.body().transform().setPosition({0.0f, 5.0f, s.at().z});
    s.runTo(27.0f);
    rigidbody.setVelocity({});
    eng::GameObject& drop = *s.w.Find("TrainDrop");
    ASSERT_TRUE(s.runUntil([&] { return rigidbody.velocity().y < -1.0f; }, 1.0));
    if (entries == 2) {
      // Out and in again within 0.4 s.
      s.body().transform().setPosition({0.0f, s.at().y, drop.transform().position().z - 2.5f});
      s.runFor(0.15);
    }
    EXPECT_NEAR(rigidbody.velocity().y, -12.0f * entries, 0.5f);
    EXPECT_TRUE(s.climb().enabled());
    s.runFor(0.4);
    EXPECT_FALSE(s.climb().enabled());
    EXPECT_EQ(s.climb().speed, 20.0f);
  }
}

// The chaser takes the model of the saved animal choice, or keeps its scene
// target; it moves straight at it, never past it, and faces it.
TEST(TrackPieces, TheChaserFollowsTheChosenAnimal) {
  const struct Case {
    int saved;
    int follows;  // -1: the scene target
  } cases[] = {{0, 0}, {2, 2}, {3, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    eng::ResetStatics();
    eng::World w;
    eng::PlayerPrefs::SetInt("SelectedHorse", c.saved);
    eng::GameObject& scene = w.CreateObject("SceneTarget");
    scene.transform().setPosition({0.0f, 0.0f, -10.0f});
    eng::GameObject& chaser = w.CreateObject("Police");
    auto* mover = chaser.AddComponent<PoliceMover>();
    mover->speed = 10.0f;
    mover->target = &scene.transform();
    for (int i = 0; i < 3; ++i) {
      eng::GameObject& animal = w.CreateObject("Animal" + std::to_string(i));
      animal.transform().setPosition({5.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
      mover->selectedPlayer.emplace_back(&animal);
    }
    const eng::Vector3 goal = c.follows < 0 ? scene.transform().position() : mover->selectedPlayer[c.follows]->transform().position();
    w.RunFrame(0.1f);
    EXPECT_NEAR(eng::Vector3::Distance(chaser.transform().position(), goal), eng::Vector3::Distance({}, goal) - 1.0f, 0.01f);
    EXPECT_GT(eng::Vector3::Dot(chaser.transform().forward(), goal.normalized()), 0.99f);
    w.RunFor(5.0, 0.1f);
    EXPECT_EQ(chaser.transform().position(), goal);
  }
}

// Passing the point switches off the three segments behind it for good;
// anything not tagged "Player" does nothing.
TEST(TrackPieces, PassedSegmentsAreHidden) {
  HazardScene s;
  scenes::PlaceSegments(s.w, s.leg(), 1, 100.0f);
  eng::GameObject& leg2 = s.w.CreateObject("Leg2", &s.leg().transform());
  leg2.transform().setLocalPosition({0.0f, 0.0f, 20.0f});
  scenes::PlaceSegments(s.w, leg2, 2, 100.0f);
  eng::GameObject& other = s.w.CreateObject("Crate");
  other.transform().setPosition({0.0f, 1.0f, 35.0f});
  other.AddComponent<eng::SphereCollider>()->setRadius(0.5f);
  other.AddComponent<eng::Rigidbody>()->setUseGravity(false);
  s.frames(2);
  EXPECT_TRUE(s.shown("Segment1_1"));
  s.runTo(36.0f);
  s.frames(2);
  for (const char* segment : {"Segment1_1", "Segment1_2", "Segment1_3"}) EXPECT_FALSE(s.shown(segment)) << segment;
  EXPECT_TRUE(s.shown("Segment2_1"));
}

// A culled object is drawn while the runner is within 120 units, whatever
// show distance the scene set; its children are left alone.
TEST(TrackPieces, DistanceCullingAt120) {
  const struct Case {
    float distance;
    bool drawn;
  } cases[] = {{120.0f, true}, {120.01f, false}, {30.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    eng::ResetStatics();
    HazardScene s;
    eng::GameObject& o = s.w.CreateObject("Far");
    auto* renderer = o.AddComponent<eng::MeshRenderer>();
    auto* culling = o.AddComponent<Objectscontroller>();
    culling->Pdistance = 50.0f;
    eng::GameObject& child = s.w.CreateObject("FarChild", &o.transform());
    auto* childRenderer = child.AddComponent<eng::MeshRenderer>();
    childRenderer->setEnabled(false);
    s.mover().setEnabled(false);
    o.transform().setPosition(s.at() + eng::Vector3{0.0f, 0.0f, c.distance});
    s.frames(1);
    EXPECT_EQ(culling->Pdistance, 120.0f);
    EXPECT_EQ(renderer->enabled(), c.drawn);
    EXPECT_FALSE(childRenderer->enabled());
  }
}
