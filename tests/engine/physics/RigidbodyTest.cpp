/*
 * Drives bodies and colliders through whole physics steps and checks positions, velocities and ray
 * hits against values worked out by hand. Most tests build a scene, add a collider and a body,
 * change a setting, run some steps and read the result. A step lasts 0.02 s unless a test changes
 * it, so a speed of 1 moves a body by 0.02 per step. Changes made through the transform or a
 * collider's setters have to reach the simulation, and the simulation's moves have to come back to
 * the transform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

using namespace eng;
using physics_test::Scene;

namespace {
// With gravity and angular drag off, a test's own pushes are what moves this body. The scene holds
// the ball, so the reference must not outlive it.
Rigidbody& FloatingBody(Scene& s, float mass = 2.0f) {
  auto& rb = s.Body(s.Ball("ball", {0, 5, 0}));
  rb.setUseGravity(false);
  rb.setMass(mass);
  rb.setAngularDrag(0);
  return rb;
}
}  // namespace

// With a push of 10, a mass of 2 and a step of 0.02 s, Force gives 10 / 2 * 0.02 = 0.1 and
// Acceleration leaves out the mass: 10 * 0.02 = 0.2. Impulse leaves out the time: 10 / 2 = 5.
// VelocityChange leaves out both, so 10.
struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after pushing with 10 along x on a 2 kg body, one 0.02 s step
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsDocumented) {
  Scene s;
  Rigidbody& rb = FloatingBody(s);
  s.Steps(1);
  // The push is read back after one more step, in which it is applied.
  rb.AddForce({10, 0, 0}, GetParam().mode);
  s.Steps(1);
  EXPECT_NEAR(rb.velocity().x, GetParam().expectedSpeed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.1f}, ForceCase{ForceMode::Acceleration, 0.2f},
                                           ForceCase{ForceMode::Impulse, 5.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST(Rigidbody, FallsUnderGravityAndStopsWithZeroGravity) {
  Scene s;
  auto& rb = s.Body(s.Ball("ball", {0, 5, 0}));
  // Ten steps are 0.2 s, in which a fall at 9.81 reaches about 1.96, well past the bound of 1.5.
  s.Steps(10);
  EXPECT_LT(rb.velocity().y, -1.5f);
  EXPECT_LT(rb.position().y, 5.0f);
  Physics::setGravity(Vector3::zero());
  // Without gravity the ball would keep the speed it has gained, so that is cleared before
  // checking that it hangs still.
  rb.setVelocity(Vector3::zero());
  const float y = rb.position().y;
  s.Steps(10);
  EXPECT_FLOAT_EQ(rb.position().y, y);
  EXPECT_EQ(Physics::gravity(), Vector3::zero());
}

TEST(Rigidbody, ConstraintsFreezeAxes) {
  Scene s;
  auto& rb = s.Body(s.Ball("ball", {0, 5, 0}));
  rb.setConstraints(kFreezePositionY | kFreezeRotation);
  rb.setVelocity({1, 0, 0});
  rb.AddTorque({0, 50, 0}, ForceMode::VelocityChange);
  s.Steps(20);
  EXPECT_FLOAT_EQ(rb.position().y, 5.0f);
  // Twenty steps at speed 1 cover 0.4 along the free axis, so 0.3 leaves some room.
  EXPECT_GT(rb.position().x, 0.3f);
  EXPECT_EQ(rb.angularVelocity(), Vector3::zero());
  EXPECT_TRUE(rb.freezeRotation());
}

// Freezing an axis of a moving body holds it there: the velocity it had
// along that axis goes.
TEST(Rigidbody, FreezingAMovingBodyHoldsTheAxis) {
  Scene s;
  Rigidbody& rb = FloatingBody(s);
  rb.setVelocity({1, 3, 0});
  rb.AddTorque({0, 50, 0}, ForceMode::VelocityChange);
  // The body really moves and spins before the freeze: five steps at 3 lift it by 0.3. The height
  // to hold is therefore the one at the freeze, not the starting 5.
  s.Steps(5);
  rb.setConstraints(kFreezePositionY | kFreezeRotation);
  const float y = rb.position().y;
  s.Steps(20);
  EXPECT_FLOAT_EQ(rb.position().y, y);
  EXPECT_EQ(rb.velocity().y, 0.0f);
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
  EXPECT_EQ(rb.angularVelocity(), Vector3::zero());
}

TEST(Rigidbody, DragDampsVelocityEachStep) {
  Scene s;
  Rigidbody& rb = FloatingBody(s);
  rb.setDrag(5);
  rb.setVelocity({10, 0, 0});
  s.Steps(1);
  // The tolerance fixes the formula: dividing by 1 + 0.1 would give about 9.09, and exponential
  // decay about 9.05.
  EXPECT_NEAR(rb.velocity().x, 9.0f, 1e-4f);  // 10 * (1 - 5 * 0.02)
}

TEST(Rigidbody, KinematicBodyFollowsItsTransformAndIgnoresGravity) {
  Scene s;
  auto& rb = s.Body(s.Box("lift", {0, 5, 0}));
  rb.setIsKinematic(true);
  s.Steps(10);
  EXPECT_FLOAT_EQ(rb.position().y, 5.0f);
  rb.transform().setPosition({0, 7, 0});
  // The step carries the transform's move over to the body. The lift's underside is then at 7 -
  // 0.5 = 6.5.
  s.Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::up(), hit));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
}

// A kinematic body's velocities come from its moves over each step: moving
// along under a fixed heading, turning, moving along again and stopping.
TEST(Rigidbody, KinematicBodyVelocitiesFollowItsMovesAndTurns) {
  Scene s;
  auto& rb = s.Body(s.Box("cart", {0, 5, 0}));
  rb.setIsKinematic(true);
  Transform& t = rb.transform();
  t.setRotation(Quaternion::Euler(0, 30, 0));
  // Settles the body at its 30 degree heading, so that the first phase starts from rest and not
  // from the turn just made.
  s.Steps(2);
  struct Phase {
    float stepX, turnDegrees;
    Vector3 velocity, angular;
  };
  // Two degrees per 0.02 s step, in radians per second: about 1.745. In the same way a move of 0.1
  // per step is a speed of 5.
  const float turnRate = 2.0f * Mathf::Deg2Rad / 0.02f;
  const Phase phases[] = {
      {0.1f, 0, {5, 0, 0}, {0, 0, 0}},
      {0.1f, 2, {5, 0, 0}, {0, turnRate, 0}},
      {0.1f, 0, {5, 0, 0}, {0, 0, 0}},
      {0.0f, 0, {0, 0, 0}, {0, 0, 0}},
      {0.0f, -2, {0, 0, 0}, {0, -turnRate, 0}},
  };
  // Each phase is checked from its first step on, so a velocity carried over from the phase before
  // would fail.
  for (const Phase& p : phases)
    for (int i = 0; i < 4; ++i) {
      t.setPosition(t.position() + Vector3{p.stepX, 0, 0});
      // Multiplying from the left turns about the world's y axis, on top of the heading reached so
      // far.
      t.setRotation(Quaternion::Euler(0, p.turnDegrees, 0) * t.rotation());
      s.Steps(1);
      EXPECT_NEAR(Vector3::Distance(rb.velocity(), p.velocity), 0.0f, 1e-3f) << p.stepX << " " << p.turnDegrees;
      EXPECT_NEAR(Vector3::Distance(rb.angularVelocity(), p.angular), 0.0f, 1e-3f) << p.stepX << " " << p.turnDegrees;
    }
}

TEST(Rigidbody, TransformMovedByGameCodeTeleportsTheBody) {
  Scene s;
  Rigidbody& rb = FloatingBody(s);
  rb.setVelocity({1, 0, 0});
  s.Steps(5);
  rb.transform().setPosition({50, 0, 0});
  s.Steps(1);
  // The jump counts as a teleport: the body goes on from 50 with its old speed, 50 + 1 * 0.02. A
  // velocity taken from the jump would be in the thousands.
  EXPECT_NEAR(rb.position().x, 50.02f, 1e-3f);
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
  rb.setPosition({-3, 1, 0});
  // Read with no step in between, so setPosition has to write the transform at once.
  EXPECT_EQ(rb.transform().position(), Vector3(-3, 1, 0));
}

TEST(Rigidbody, ValuesSetBeforeJoiningAreKept) {
  Scene s;
  GameObject& o = s.Object("late", {0, 5, 0});
  // Inactive while its components are added, so the settings below are made before the body joins
  // the simulation. They have to be applied on activation: 2 * 0.02 = 0.04 after one step.
  o.SetActive(false);
  s.With<SphereCollider>(o);
  auto& rb = s.With<Rigidbody>(o);
  rb.setUseGravity(false);
  rb.setVelocity({0, 0, 2});
  o.SetActive(true);
  s.Steps(1);
  EXPECT_NEAR(rb.velocity().z, 2.0f, 1e-4f);
  EXPECT_NEAR(rb.position().z, 0.04f, 1e-4f);
}

TEST(Rigidbody, NonFiniteInputsAreRefusedWithALogLine) {
  Scene s;
  Rigidbody& rb = FloatingBody(s);
  const float nan = std::nanf("");
  rb.AddForce({nan, 0, 0});
  rb.setVelocity({Mathf::Infinity, 0, 0});
  rb.setPosition({0, nan, 0});
  // Here the force is finite and the point is not; the zero velocity below shows that it had no
  // effect either.
  rb.AddForceAtPosition({1, 0, 0}, {nan, 0, 0});
  rb.setMass(0);
  // Steps run before the checks, so a bad value held for later would show up as motion.
  s.Steps(2);
  EXPECT_TRUE(Log::Contains("refused a non-finite force"));
  EXPECT_TRUE(Log::Contains("refused a non-finite velocity"));
  EXPECT_TRUE(Log::Contains("refused a non-finite position"));
  EXPECT_TRUE(Log::Contains("refused mass 0"));
  EXPECT_EQ(rb.velocity(), Vector3::zero());
  EXPECT_EQ(rb.position(), Vector3(0, 5, 0));
  EXPECT_FLOAT_EQ(rb.mass(), 2.0f);
}

// Pushes its body with a huge force every physics step.
class Pusher : public Component {
  ENG_COMPONENT(Pusher)
 public:
  // Needs a Rigidbody on the same object, as the result is used without a null check.
  void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce({1e12f, 1e12f, 0}); }
};
ENG_NO_OPERATIONS(Pusher, Component)

TEST(Rigidbody, HugePushDoesNotPoisonTheWorld) {
  Scene s;
  s.Floor();
  auto& rocket = s.Body(s.Ball("rocket", {0, 0.5f, 0}));
  s.With<Pusher>(rocket.gameObject());
  auto& ball = s.Body(s.Ball("ball", {5, 3, 0}));
  s.Steps(200);
  EXPECT_TRUE(rocket.position().isFinite());
  // The small factor leaves room for rounding in the magnitude.
  EXPECT_LE(rocket.velocity().magnitude(), Rigidbody::kMaxSpeed * 1.001f);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);  // landed as usual
  RaycastHit hit;
  // A ray at the landed ball shows that queries still work beside the runaway body.
  EXPECT_TRUE(Physics::Raycast({5, 10, 0}, Vector3::down(), hit));
}

TEST(Rigidbody, ChildCollidersFormACompoundThatFollowsSwitches) {
  Scene s;
  GameObject& car = s.Object("car", {0, 5, 0});
  auto& rb = s.With<Rigidbody>(car);
  rb.setUseGravity(false);
  // The position is in world space although a parent is given: the box's top is at 6.5, which is
  // 3.5 below the ray's start at 10.
  GameObject& roof = s.Object("roof", {0, 6, 0}, &car.transform());
  auto& box = s.With<BoxCollider>(roof);
  EXPECT_EQ(box.attachedRigidbody(), &rb);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.rigidbody, &rb);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
  rb.setVelocity({0, -1, 0});
  // Ten steps at -1 lower the compound by 0.2, so the top is met at 3.7.
  s.Steps(10);
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
  EXPECT_NEAR(hit.distance, 3.7f, 1e-3f);
  box.setEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
  EXPECT_EQ(s.world.System<PhysicsWorld>().colliderCount(), 0);
  box.setEnabled(true);
  // The roof's centre is at 5.8 by now, and with a height of 3 its top is at 7.3: 10 - 7.3 = 2.7.
  box.setSize({1, 3, 1});
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
  EXPECT_NEAR(hit.distance, 2.7f, 1e-3f);
}

TEST(Rigidbody, BodyAddedAfterItsColliderAdoptsIt) {
  Scene s;
  auto& ball = s.Ball("ball", {0, 5, 0});
  // The collider exists first, and adding the body to its object must attach it.
  auto& rb = s.Body(ball);
  EXPECT_EQ(ball.attachedRigidbody(), &rb);
  s.Steps(10);
  EXPECT_LT(ball.transform().position().y, 5.0f);
  rb.setEnabled(false);  // the collider stays as a static one
  const float y = ball.transform().position().y;
  s.Steps(10);
  EXPECT_FLOAT_EQ(ball.transform().position().y, y);
  EXPECT_EQ(s.world.System<PhysicsWorld>().bodyCount(), 0);
  EXPECT_EQ(s.world.System<PhysicsWorld>().colliderCount(), 1);
}

TEST(Rigidbody, FixedStepAndTimeScaleSetTheStepCount) {
  Scene s;
  auto& rb = s.Body(s.Ball("ball", {0, 5, 0}));
  const uint64_t before = s.world.clock().physicsSteps;
  Time::setFixedDeltaTime(0.01f);
  s.world.RunFrames(3, 0.02f);
  // Three frames of 0.02 s hold 0.06 s, which is six steps of 0.01 s.
  EXPECT_EQ(s.world.clock().physicsSteps - before, 6u);
  // With time scaled to zero, frames still run but no step does, so the count and the position
  // stay exactly as they were.
  Time::setTimeScale(0);
  const Vector3 p = rb.position();
  s.world.RunFrames(5, 0.02f);
  EXPECT_EQ(s.world.clock().physicsSteps - before, 6u);
  EXPECT_EQ(rb.position(), p);
}

TEST(Collider, BoundsFollowShapeScaleAndRotation) {
  Scene s;
  auto& box = s.Box("box", {1, 2, 3}, {2, 4, 6});
  box.transform().setLocalScale({2, 1, 1});
  // Extents are half sizes: (2, 4, 6) scaled by (2, 1, 1) is (4, 4, 6), so (2, 2, 3). The quarter
  // turn about y below swaps x and z.
  EXPECT_EQ(box.bounds().extents, Vector3(2, 2, 3));
  EXPECT_EQ(box.bounds().min(), Vector3(-1, 0, 0));
  box.transform().setEulerAngles({0, 90, 0});
  EXPECT_NEAR(box.bounds().extents.x, 3.0f, 1e-4f);
  EXPECT_NEAR(box.bounds().extents.z, 2.0f, 1e-4f);
  auto& cap = s.With<CapsuleCollider>(s.Object("cap", {}));
  cap.setDirection(0);
  // An axis of 5 is out of range and leaves the earlier 0 in place, so the capsule still lies
  // along x, with half its height, 1, on that axis and its radius, 0.5, on y.
  cap.setDirection(5);
  EXPECT_EQ(cap.direction(), 0);
  EXPECT_NEAR(cap.bounds().extents.x, 1.0f, 1e-5f);
  EXPECT_NEAR(cap.bounds().extents.y, 0.5f, 1e-5f);
}

TEST(Collider, NonFiniteShapeValuesAreRefused) {
  Scene s;
  auto& ball = s.Ball("ball", {}, 2.0f);
  ball.setRadius(Mathf::Infinity);
  ball.setCenter({std::nanf(""), 0, 0});
  EXPECT_FLOAT_EQ(ball.radius(), 2.0f);
  EXPECT_EQ(ball.center(), Vector3::zero());
  EXPECT_TRUE(Log::Contains("SphereCollider on ball: refused a non-finite radius"));
}

TEST(Rigidbody, SpeedIsCappedAtTheMaximum) {
  Scene s;
  Rigidbody& rb = FloatingBody(s, 1.0f);
  s.Steps(1);
  rb.AddForce({1e12f, 0, 0});
  s.Steps(1);
  EXPECT_TRUE(rb.position().isFinite());
  EXPECT_NEAR(rb.velocity().magnitude(), Rigidbody::kMaxSpeed, Rigidbody::kMaxSpeed * 1e-5f);
  // The cap applies to the length of the vector and at once, before a step. Capping y and z
  // separately would give a speed about 1.41 times too high.
  rb.setVelocity({0, -1e9f, 1e9f});
  EXPECT_NEAR(rb.velocity().magnitude(), Rigidbody::kMaxSpeed, Rigidbody::kMaxSpeed * 1e-5f);
  s.Steps(3);
  EXPECT_TRUE(rb.position().isFinite());
  EXPECT_NEAR(rb.velocity().magnitude(), Rigidbody::kMaxSpeed, Rigidbody::kMaxSpeed * 1e-5f);
}

TEST(Rigidbody, OneColliderBodyFollowsResizeAndRecentre) {
  Scene s;
  s.Floor();
  auto& ball = s.Ball("ball", {0, 0.5f, 0});
  Rigidbody& rb = s.Body(ball);
  s.Steps(30);
  EXPECT_NEAR(rb.position().y, 0.5f, 0.05f);
  ball.setRadius(1.0f);  // its shape stands for the body: replaced in place
  // At radius 1 the resting ball reaches 0.5 into the floor, and the steps give it time to be
  // pushed out to y = 1.
  s.Steps(60);
  EXPECT_NEAR(rb.position().y, 1.0f, 0.05f);
  ball.setCenter({0, 1, 0});  // off the body's frame: now a compound
  s.Steps(60);
  // The ball's centre is now 1 above the body's origin, so with radius 1 its lowest point is at
  // the origin, which comes to rest on the floor.
  EXPECT_NEAR(rb.position().y, 0.0f, 0.05f);
  ball.setCenter({});
  s.Steps(60);
  EXPECT_NEAR(rb.position().y, 1.0f, 0.05f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider, &ball);
  // With the shape centred again the ball's top is at y = 2, so 8 below the ray's start.
  EXPECT_NEAR(hit.distance, 8.0f, 0.05f);
}

// A capsule body on the ground and against a wall (boxes that never move):
// standing, it rests on its lower end; lying, along its side; slid into the
// wall, it stops flush against it.
TEST(Rigidbody, CapsulesRestOnTheGroundAndStopAtAWall) {
  Scene s;
  s.Box("ground", {0, -0.5f, 0}, {40, 1, 40});
  s.Box("wall", {6, 2, 0}, {1, 4, 10});
  auto capsule = [&](const char* name, Vector3 at, int direction) -> Rigidbody& {
    auto& c = s.With<CapsuleCollider>(s.Object(name, at));
    c.setRadius(0.3f);
    c.setHeight(2.0f);
    c.setDirection(direction);
    Rigidbody& rb = s.Body(c);
    // Keeps a standing capsule from toppling and a lying one from rolling, so the resting heights
    // are exact: half the height, 1, or the radius, 0.3.
    rb.setConstraints(kFreezeRotation);
    return rb;
  };
  Rigidbody& standing = capsule("standing", {0, 3, 0}, 1);
  Rigidbody& lying = capsule("lying", {0, 2, -6}, 2);
  Rigidbody& sliding = capsule("sliding", {2, 1.2f, 4}, 1);
  // Two seconds for the capsules to drop and settle before the slide starts.
  s.Steps(100);
  sliding.setVelocity({6, 0, 0});
  s.Steps(150);
  EXPECT_NEAR(standing.position().y, 1.0f, 0.03f);
  EXPECT_NEAR(lying.position().y, 0.3f, 0.03f);
  // The wall's near face is at 6 - 0.5 = 5.5, and the capsule's axis stops one radius short of it.
  EXPECT_NEAR(sliding.position().x, 5.5f - 0.3f, 0.03f);
  EXPECT_NEAR(sliding.position().y, 1.0f, 0.03f);
  for (Rigidbody* rb : {&standing, &lying, &sliding}) EXPECT_LT(rb->velocity().magnitude(), 0.05f);
}
