/*
 * Drives a vehicle camera frame by frame and compares its position with hand-worked poses for the
 * fixed, follow and orbit modes. The fixture places a car and a fixed spot and hands both to the
 * camera, and tests that set no mode run in follow mode. Settings take effect on the next frame,
 * so each check comes after a RunFrame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/vehicle/VehicleCamera.h"

namespace {

struct CameraFixture : ::testing::Test {
  eng::World w;
  eng::VehicleCamera* cam = nullptr;
  eng::Transform* car = nullptr;
  eng::Transform* spot = nullptr;
  void SetUp() override {
    cam = w.CreateObject("Main Camera").AddComponent<eng::VehicleCamera>();
    car = &w.CreateObject("car").transform();
    car->setPosition({5, 0, 5});
    spot = &w.CreateObject("spot").transform();
    spot->setPosition({1, 2, 3});
    spot->setEulerAngles({10, 20, 0});
    cam->target = car;
    cam->fixedTarget = spot;
  }
  eng::Vector3 pos() const { return cam->transform().position(); }
};

void ExpectNear(eng::Vector3 a, eng::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraFixture, FixedModeTakesTheTargetPose) {
  cam->SetMode(eng::VehicleCamera::kFixed);
  w.RunFrame(0.1f);
  ExpectNear(pos(), {1, 2, 3});
  EXPECT_NEAR(eng::Quaternion::Angle(cam->transform().rotation(), spot->rotation()), 0.0f, 0.01f);
  spot->setPosition({7, 7, 7});
  w.RunFrame(0.1f);
  ExpectNear(pos(), {7, 7, 7});
}

TEST_F(CameraFixture, FollowSitsBehindAndSmoothsAfterTheSnap) {
  cam->followDistance = 6.0f;
  cam->followHeight = 2.0f;
  w.RunFrame(0.1f);
  // The car at (5, 0, 5) faces +Z, so six units behind is z = 5 - 6 = -1, at height 2. The first
  // frame goes there without smoothing.
  ExpectNear(pos(), {5, 2, -1});
  car->setEulerAngles({0, 90, 0});  // now facing +X: behind is -X
  w.RunFrame(0.1f);
  EXPECT_LT(pos().x, 5.0f);
  EXPECT_GT(pos().x, -1.0f + 1e-3f);  // still turning
  // Forgets the smoothed state, so the next frame lands straight on x = 5 - 6 = -1 instead of
  // easing on from the half-turned position.
  cam->ResetSmoothing();
  w.RunFrame(0.1f);
  ExpectNear(pos(), {-1, 2, 5});
}

TEST_F(CameraFixture, OrbitKeepsItsMinima) {
  cam->SetMode(eng::VehicleCamera::kOrbit);
  cam->orbitYaw = 0.0f;
  cam->orbitPitch = -80.0f;  // below the floor: held at the minimum angle
  cam->orbitMinVerticalAngle = 0.0f;
  cam->orbitDistance = 1.0f;  // too close: held at the minimum distance
  cam->orbitMinDistance = 4.0f;
  w.RunFrame(0.1f);
  // Pitch is held at 0 and distance at 4, which leaves the camera level with the car at z = 5 - 4
  // = 1.
  ExpectNear(pos(), {5, 0, 1});
}

TEST_F(CameraFixture, SwitchedOffOrWithoutTargetItStays) {
  cam->transform().setPosition({9, 9, 9});
  cam->setEnabled(false);
  w.RunFrame(0.1f);
  ExpectNear(pos(), {9, 9, 9});
  cam->setEnabled(true);
  cam->target = nullptr;
  w.RunFrame(0.1f);
  ExpectNear(pos(), {9, 9, 9});
}

}  // namespace
