/*
 * Checks how Camera converts between world, viewport and screen coordinates, how it builds rays
 * from screen points, and which camera counts as the main one. The fixture places one camera,
 * moved and turned, in a new World for each test. Viewport coordinates run from 0 to 1 and screen
 * coordinates in pixels, both from the bottom left, with z holding the distance along the view.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

void ExpectNear(const eng::Vector3& a, const eng::Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

struct CameraTest : ::testing::Test {
  // Members initialise in declaration order: object needs world, and cam needs object, so this
  // order must stay.
  eng::World world;
  eng::GameObject& object = world.CreateObject("cam");
  eng::Camera* cam = object.AddComponent<eng::Camera>();
  void SetUp() override {
    object.transform().setPosition({1.0f, 2.0f, -10.0f});
    object.transform().setRotation(eng::Quaternion::Euler(20.0f, 30.0f, 0.0f));
  }
};

TEST_F(CameraTest, ViewportFollowsScreenConventions) {
  // Undoes the pose from SetUp so that the expected values can be worked out by hand.
  cam->transform().setRotation(eng::Quaternion::identity());
  cam->transform().setPosition(eng::Vector3::zero());
  EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
  ExpectNear(cam->WorldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 5.0f});
  // Top-right corner of the view at distance 1.
  const float h = std::tan(30.0f * eng::Mathf::Deg2Rad);
  // The half angle of 30 degrees gives h = 0.577, and 0.577 * 1.778 = 1.026 across.
  ExpectNear(cam->WorldToViewportPoint({h * cam->aspect(), h, 1}), {1.0f, 1.0f, 1.0f});
  ExpectNear(cam->WorldToScreenPoint({-h * cam->aspect(), -h, 1}), {0.0f, 0.0f, 1.0f});
  // 640 / 1280 = 0.5 and 180 / 720 = 0.25; z passes through unchanged.
  ExpectNear(cam->ScreenToViewportPoint({640, 180, 3}), {0.5f, 0.25f, 3.0f});
}

TEST_F(CameraTest, WorldViewportRoundTrip) {
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    for (const eng::Vector3& p : {eng::Vector3(0, 0, 0), eng::Vector3(3, -1, 4), eng::Vector3(-2, 5, 20)}) {
      const eng::Vector3 v = cam->WorldToViewportPoint(p);
      // Works only because v.z keeps the distance; x and y alone would fix a line, not a point.
      ExpectNear(cam->ViewportToWorldPoint(v), p, 1e-3f);
      ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 1e-3f);
    }
  }
}

TEST_F(CameraTest, RayThroughScreenCentreIsTheForward) {
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    const eng::Ray ray = cam->ScreenPointToRay({640, 360, 0});
    ExpectNear(ray.direction, cam->transform().forward());
    // The ray starts on the near plane, not at the camera's position.
    ExpectNear(ray.origin, cam->transform().position() + cam->transform().forward() * cam->nearClipPlane);
  }
  // Off centre, a perspective ray passes through the point it projects to.
  const eng::Ray ray = cam->ScreenPointToRay({100, 600, 0});
  const eng::Vector3 v = cam->WorldToScreenPoint(ray.GetPoint(7.0f));
  EXPECT_NEAR(v.x, 100.0f, 1e-2f);
  EXPECT_NEAR(v.y, 600.0f, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstLiveTaggedCamera) {
  EXPECT_EQ(eng::Camera::main(), nullptr);
  eng::GameObject& second = world.CreateObject("second");
  auto* other = second.AddComponent<eng::Camera>();
  second.setTag("MainCamera");
  EXPECT_EQ(eng::Camera::main(), other);
  object.setTag("MainCamera");
  // The camera created first wins, although the other was tagged earlier.
  EXPECT_EQ(eng::Camera::main(), cam);
  cam->setEnabled(false);
  EXPECT_EQ(eng::Camera::main(), other);
  second.SetActive(false);
  EXPECT_EQ(eng::Camera::main(), nullptr);
}

}  // namespace
