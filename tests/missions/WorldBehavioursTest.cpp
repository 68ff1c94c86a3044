/*
 * Drives the mission components through small simulated worlds and asserts on the positions,
 * rotations, counters, log text and references they leave behind. A test builds its own
 * eng::World, directly or through a helper struct, adds objects and components, sets their fields,
 * then steps the world with RunFrame, RunFrames or RunFor before checking. Fields are mostly set
 * before the first step, because components start during the first frames. Worlds go away with
 * their test, while the time scale, the log and the static Playergoal::goal are reached without a
 * world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "missions/CamRotater.h"
#include "missions/CamrotationController.h"
#include "missions/CharterScript.h"
#include "missions/ContactLoggers.h"
#include "missions/FinishLine.h"
#include "missions/DestroyObject.h"
#include "missions/LookAtComponents.h"
#include "missions/NewBehaviourScript.h"
#include "missions/PlayerController11.h"
#include "missions/Playergoal.h"
#include "missions/RobotControl.h"
#include "missions/ScriptUnknown.h"
#include "missions/Spinners.h"
#include "missions/thegoal_qx08.h"

namespace {

// One simulated second is 50 frames, so a speed of 5 moves 0.1 units a frame. Time windows in the
// tests carry a few frames of slack around the exact travel time.
constexpr float kDt = 0.02f;

// A follower walking a path of waypoints laid out as children of one object.
struct Path {
  eng::World world;
  // The world owns the object and its component; these raw pointers are valid only while the Path
  // lives.
  eng::GameObject* walker = nullptr;
  CharterScript* follower = nullptr;

  explicit Path(const std::vector<eng::Vector3>& points, float speed = 5.0f) {
    eng::GameObject& path = world.CreateObject("Path1");
    // The waypoints become children in list order, and that order is the route: the follower's
    // counter is checked against these indices. An empty list leaves a path object without
    // children.
    for (size_t i = 0; i < points.size(); ++i)
      world.CreateObject("p" + std::to_string(i), &path.transform()).transform().setPosition(points[i]);
    // No position is set, so the walker starts at the origin, and the distances in the tests count
    // from there.
    walker = &world.CreateObject("Car");
    follower = walker->AddComponent<CharterScript>();
    follower->speed = speed;
    follower->pathsGiven = &path;
  }
  eng::Vector3 at() const { return walker->transform().position(); }
  // The box is 1 unit thick along Z, so an unrotated wall centred at z = 3.5 has its near face at
  // z = 3.0.
  eng::GameObject& Wall(const std::string& name, const eng::Vector3& center) {
    eng::GameObject& wall = world.CreateObject(name);
    wall.transform().setPosition(center);
    wall.AddComponent<eng::BoxCollider>()->setSize({4.0f, 4.0f, 1.0f});
    return wall;
  }
};

TEST(CharterScriptTest, LoopsItsPathFacingEachWaypointAndKeepsItsPlaceWhenSwitchedOff) {
  // The legs run along +Z, then +X, then diagonally back, so the facing alone tells which leg the
  // walker is on.
  Path p({{0.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 0.0f}});
  p.world.RunFrame(kDt);
  EXPECT_NEAR(p.walker->transform().forward().z, 1.0f, 1e-4f);
  // The leg takes 2.0 s; the extra 0.1 s covers the arrival and the change of counter without
  // getting far into the second leg.
  p.world.RunFor(2.1, kDt);  // 10 units at 5/s
  EXPECT_EQ(p.follower->counter, 1);
  p.world.RunFor(0.5, kDt);
  EXPECT_NEAR(p.walker->transform().forward().x, 1.0f, 1e-4f);

  // Off half way: it stays, and resumes towards the same waypoint.
  const eng::Vector3 held = p.at();
  p.follower->setEnabled(false);
  p.world.RunFor(1.0, kDt);
  EXPECT_NEAR(eng::Vector3::Distance(p.at(), held), 0.0f, 1e-5f);
  p.follower->setEnabled(true);
  // Stops on the very frame the counter leaves 1, so the position checked next must still be the
  // corner itself. The cap of 200 frames, 4 s, makes a walker that never arrives fail the checks
  // instead of hanging the test.
  for (int i = 0; i < 200 && p.follower->counter == 1; ++i) p.world.RunFrame(kDt);
  EXPECT_NEAR(p.at().x, 10.0f, 1e-3f);
  EXPECT_NEAR(p.at().z, 10.0f, 1e-3f);
  EXPECT_EQ(p.follower->counter, 2);

  // Last waypoint: one frame complete, then straight back to the first.
  p.world.RunFor(2.1, kDt);
  EXPECT_EQ(p.follower->counter, 0);
  EXPECT_FALSE(p.follower->isComplete);
  // The way back from (10, 0, 0) to (0, 0, 10) is diagonal, so x falls while z rises. About 1 s at
  // speed 5 gives roughly 3.5 units on both axes.
  p.world.RunFor(1.0, kDt);
  EXPECT_LT(p.at().x, 10.0f);
  EXPECT_GT(p.at().z, 0.0f);
  EXPECT_NEAR(p.walker->transform().up().y, 1.0f, 1e-4f);  // turned about the vertical only
}

TEST(CharterScriptTest, OneWaypointEndsThereAndAnEmptyPathStaysStill) {
  // 3 units at the default 5 per second take 0.6 s. The rest of the 3 s shows that the walker
  // stays at a sole waypoint.
  Path one({{0.0f, 0.0f, 3.0f}});
  one.world.RunFor(3.0, kDt);
  EXPECT_NEAR(one.at().z, 3.0f, 1e-4f);

  Path none({});
  // Starting away from the origin makes a jump to a zero position visible.
  none.walker->transform().setPosition({1.0f, 0.0f, 1.0f});
  none.world.RunFor(1.0, kDt);
  EXPECT_NEAR(none.at().x, 1.0f, 1e-6f);
  EXPECT_NEAR(none.at().z, 1.0f, 1e-6f);
}

TEST(CharterScriptTest, TwoWaypointsMakeAShuttleThatFacesEachInTurn) {
  Path p({{0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, -4.0f}}, 8.0f);
  bool facedUp = false, facedDown = false;
  float highest = -10.0f, lowest = 10.0f;
  // 200 frames are 4 s. The first leg of 4 units takes 0.5 s and a full leg of 8 units 1 s, so
  // several turns are seen. Facing and extremes are gathered on every frame because the final
  // state would show one direction only.
  for (int i = 0; i < 200; ++i) {
    p.world.RunFrame(kDt);
    const float fz = p.walker->transform().forward().z;
    facedUp |= fz > 0.999f;
    facedDown |= fz < -0.999f;
    highest = std::max(highest, p.at().z);
    lowest = std::min(lowest, p.at().z);
  }
  EXPECT_TRUE(facedUp);
  EXPECT_TRUE(facedDown);
  // The extremes match the waypoints from both sides: the walker gets there and does not run past.
  EXPECT_NEAR(highest, 4.0f, 1e-3f);
  EXPECT_NEAR(lowest, -4.0f, 1e-3f);
}

struct ProbeCase {
  const char* wall;
  float ahead;  // distance of the wall's near face
  // True when the follower must stay at its start because of the wall.
  bool holds;
};

class CharterProbeTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(CharterProbeTest, HoldsOnlyForTheNamedObstacleWithinSixUnits) {
  const ProbeCase& c = GetParam();
  Path p({{0.0f, 0.0f, 40.0f}});
  // Adding half the wall's thickness turns the wanted face distance into a centre: ahead = 3 puts
  // the centre at 3.5.
  p.Wall(c.wall, {0.0f, 0.0f, c.ahead + 0.5f});
  // A free walker covers about 1 unit in 0.2 s, so 0.5 separates moving from held. The run is kept
  // short because walking on brings the wall at 7 within six units too.
  p.world.RunFor(0.2, kDt);
  if (c.holds)
    EXPECT_NEAR(p.at().z, 0.0f, 1e-5f) << c.wall << " " << c.ahead;
  else
    EXPECT_GT(p.at().z, 0.5f) << c.wall << " " << c.ahead;
}

// The cases cover the named wall inside and beyond the range, another name, and a longer name that
// begins with the right one, which shows that the whole name must match.
INSTANTIATE_TEST_SUITE_P(Cases, CharterProbeTest,
                         ::testing::Values(ProbeCase{"pasted__polySurface1", 3.0f, true},
                                           ProbeCase{"pasted__polySurface1", 7.0f, false},
                                           ProbeCase{"Wall", 3.0f, false},
                                           ProbeCase{"pasted__polySurface11", 3.0f, false}));

TEST(CharterScriptTest, TheProbeOffsetIsInWorldAxes) {
  // Turned to face +X, the offset still lifts the probe along world Z, onto
  // an obstacle that sits beside the path.
  Path p({{40.0f, 0.0f, 0.0f}});
  p.walker->transform().setRotation(eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  // Added in world axes, the offset starts the probe at (0, 0, 5). Turned with the walker it would
  // start at (5, 0, 0) and run along z = 0, missing the wall.
  p.follower->frontoffSets = {0.0f, 0.0f, 5.0f};
  eng::GameObject& wall = p.Wall("pasted__polySurface1", {3.5f, 0.0f, 5.0f});
  // The turn puts the wall's thin side along X: it spans x from 3 to 4 and z from 3 to 7, leaving
  // the walker's own line at z = 0 clear. Holding still can therefore only come from the shifted
  // probe.
  wall.transform().setRotation(eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  p.world.RunFor(0.2, kDt);
  EXPECT_NEAR(p.at().x, 0.0f, 1e-5f);
}

TEST(GoalFollowerTest, RenewsTheDestinationToAMovingGoalAndStopsRenewingWhenOff) {
  eng::World world;
  eng::GameObject& gangster = world.CreateObject("Gangster1_Fighter");
  auto* agent = gangster.AddComponent<eng::NavAgent>();
  agent->speed = 4.0f;
  auto* follow = gangster.AddComponent<thegoal_qx08>();
  world.RunFrames(3, kDt);
  EXPECT_FALSE(agent->hasDestination());  // no goal: nothing sent
  EXPECT_EQ(follow->agent.get(), agent);

  eng::GameObject& player = world.CreateObject("char_shadow");
  player.transform().setPosition({0.0f, 0.0f, 20.0f});
  follow->goal = &player.transform();
  world.RunFor(1.0, kDt);
  // One second at speed 4 gives 4 units; the wide tolerance leaves room for the agent's start.
  EXPECT_NEAR(gangster.transform().position().z, 4.0f, 0.6f);
  // Only the goal's transform moves and nothing is reassigned, so a destination of x = 20 proves
  // that the follower reads the position again.
  player.transform().setPosition({20.0f, 0.0f, 4.0f});
  world.RunFor(2.0, kDt);
  EXPECT_GT(gangster.transform().position().x, 5.0f);
  EXPECT_NEAR(agent->destination().x, 20.0f, 1e-4f);

  follow->setEnabled(false);
  // A follower still renewing would send x = -30 within these two frames.
  player.transform().setPosition({-30.0f, 0.0f, 0.0f});
  world.RunFrames(2, kDt);
  EXPECT_NEAR(agent->destination().x, 20.0f, 1e-4f);  // keeps its last destination
}

TEST(SearchlightTest, SweepsBackAndForthStartingNegativeAndFreezesWithTime) {
  eng::World world;
  eng::GameObject& light = world.CreateObject("Searchlight");
  auto* rot = light.AddComponent<CamRotater>();
  rot->Speed = 7.0f;
  auto* sweep = light.AddComponent<CamrotationController>();
  sweep->time = 1.0f;
  sweep->speed = 30.0f;
  // The rotater's own speed of 7 survives the first frame, as the sweep writes only after its
  // initial wait.
  world.RunFrame(kDt);  // start
  EXPECT_FLOAT_EQ(rot->Speed, 7.0f);
  world.RunFrame(kDt);  // the zero wait resumes
  EXPECT_FLOAT_EQ(rot->Speed, -30.0f);
  world.RunFor(1.0, kDt);
  EXPECT_FLOAT_EQ(rot->Speed, 30.0f);
  const float yaw = light.transform().eulerAngles().y;

  // With scaled time at zero, 5 s of frames must bring neither a flip nor any turning, although
  // the sweep interval is 1 s.
  eng::Time::setTimeScale(0.0f);
  world.RunFor(5.0, kDt);
  EXPECT_FLOAT_EQ(rot->Speed, 30.0f);
  EXPECT_NEAR(light.transform().eulerAngles().y, yaw, 1e-4f);
  // The scale is static and would carry over into later tests. The EXPECT checks above do not
  // return on failure, so this line is reached even when they fail.
  eng::Time::setTimeScale(1.0f);
  world.RunFor(1.0, kDt);
  EXPECT_FLOAT_EQ(rot->Speed, -30.0f);

  // Its object switched off ends the sweep; the speed keeps its last value.
  light.SetActive(false);
  world.RunFor(0.1, kDt);
  light.SetActive(true);
  // Reactivating the object does not restart the sweep: 3 s would be long enough for flips at 1 s
  // intervals, yet the speed stays at -30.
  world.RunFor(3.0, kDt);
  EXPECT_FLOAT_EQ(rot->Speed, -30.0f);
}

TEST(SearchlightTest, AZeroTimeFlipsEveryFrameAndNoRotaterMeansNothing) {
  eng::World world;
  eng::GameObject& light = world.CreateObject("Searchlight");
  auto* rot = light.AddComponent<CamRotater>();
  auto* sweep = light.AddComponent<CamrotationController>();
  sweep->speed = 10.0f;
  // One frame starts the sweep and the next resumes it, giving the first negative value. From then
  // on a single frame is enough for a flip.
  world.RunFrames(2, kDt);
  EXPECT_FLOAT_EQ(rot->Speed, -10.0f);
  world.RunFrame(kDt);
  EXPECT_FLOAT_EQ(rot->Speed, 10.0f);
  world.RunFrame(kDt);
  EXPECT_FLOAT_EQ(rot->Speed, -10.0f);

  eng::GameObject& bare = world.CreateObject("Bare");
  bare.AddComponent<CamrotationController>()->speed = 10.0f;
  world.RunFrames(3, kDt);  // nothing to drive, nothing fails
  EXPECT_EQ(bare.GetComponent<CamRotater>(), nullptr);
}

TEST(LookAtComponentsTest, EachTurnsItsObjectToItsTarget) {
  eng::World world;
  eng::GameObject& target = world.CreateObject("Target");
  target.transform().setPosition({10.0f, 0.0f, 0.0f});
  auto Face = [&](const char* name) -> eng::GameObject& {
    eng::GameObject& o = world.CreateObject(name);
    // Facing -Z at first means that forward.x = 1 later can only come from the component under
    // test.
    o.transform().setRotation(eng::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    return o;
  };
  eng::GameObject& a = Face("Lookat");
  a.AddComponent<Lookat>()->player = &target;
  eng::GameObject& b = Face("TargetPod");
  b.AddComponent<TargetPod>()->arrowTarget = &target;
  eng::GameObject& c = Face("lookatcar");
  // This component and lookatenemy turn the transform in their enemy field, not their own object,
  // hence the separate holders.
  auto* car = world.CreateObject("holder").AddComponent<lookatcar>();
  car->enemy = &c.transform();
  car->playercar = &target.transform();
  eng::GameObject& d = Face("lookatenemy");
  auto* en = world.CreateObject("holder2").AddComponent<lookatenemy>();
  en->enemy = &d.transform();
  en->target = &target.transform();
  world.RunFrame(kDt);
  for (eng::GameObject* o : {&a, &b, &c, &d}) EXPECT_NEAR(o->transform().forward().x, 1.0f, 1e-4f) << o->name();

  // Straight above: every one keeps its rotation.
  target.transform().setPosition({0.0f, 9.0f, 0.0f});
  // A target directly overhead has no horizontal direction, so there is no heading to turn to and
  // the previous +X facing must remain.
  world.RunFrame(kDt);
  for (eng::GameObject* o : {&a, &b, &c, &d}) EXPECT_NEAR(o->transform().forward().x, 1.0f, 1e-4f) << o->name();
}

TEST(LookAtComponentsTest, HeliKeepsItsParentsTurnAndTheBillboardTakesTheCameras) {
  eng::World world;
  eng::GameObject& cam = world.CreateObject("Main Camera");
  cam.setTag("MainCamera");
  cam.AddComponent<eng::Camera>();
  cam.transform().setRotation(eng::Quaternion::Euler(20.0f, 45.0f, 0.0f));
  eng::GameObject& sign = world.CreateObject("Sign");
  sign.AddComponent<BillBoard>();
  eng::GameObject& heli = world.CreateObject("Heli");
  heli.transform().setRotation(eng::Quaternion::Euler(0.0f, 70.0f, 0.0f));
  eng::GameObject& body = world.CreateObject("Body", &heli.transform());
  // The tilt gives the component something to undo: the body's world rotation equals its parent's
  // only once the local rotation is identity.
  body.transform().setLocalRotation(eng::Quaternion::Euler(30.0f, 10.0f, 0.0f));
  body.AddComponent<helilocalrotation>();
  world.RunFrame(kDt);
  EXPECT_TRUE(sign.transform().rotation() == cam.transform().rotation());
  EXPECT_TRUE(body.transform().rotation() == heli.transform().rotation());
}

TEST(SpinnersTest, PerFrameSpinnersTurnFasterAtHigherFrameRatesAndTimedOnesDoNot) {
  // Runs both spinners in a fresh world and returns their yaw angles by value, since the objects
  // are gone once the lambda ends. The results stay below 360, so no wrap disturbs the comparison.
  auto Turn = [](float dt, int frames) {
    eng::World world;
    eng::GameObject& a = world.CreateObject("a");
    a.AddComponent<ObjectRotate>()->yRotation = 1.0f;
    a.GetComponent<ObjectRotate>()->xRotation = 0.0f;
    eng::GameObject& b = world.CreateObject("b");
    b.AddComponent<BottleRotate>();
    world.RunFrames(frames, dt);
    return std::pair<float, float>(a.transform().eulerAngles().y, b.transform().eulerAngles().y);
  };
  const auto slow = Turn(0.04f, 10);  // 0.4 s
  const auto fast = Turn(0.02f, 20);  // 0.4 s
  // Over the same 0.4 s, one degree a frame gives 10 or 20 degrees depending on the frame count,
  // while the timed spinner reaches 80, 200 degrees a second, in both runs.
  EXPECT_NEAR(slow.first, 10.0f, 1e-3f);
  EXPECT_NEAR(fast.first, 20.0f, 1e-3f);
  EXPECT_NEAR(slow.second, 80.0f, 1e-2f);
  EXPECT_NEAR(fast.second, 80.0f, 1e-2f);
}

TEST(SpinnersTest, WheelsCountFramesAndABulletSpinsAtFiveHundred) {
  eng::World world;
  eng::GameObject& wheel = world.CreateObject("Wheel");
  auto* rot = world.CreateObject("Car").AddComponent<WheelRot>();
  rot->wheels.emplace_back(&wheel);
  rot->wheelSpeed = 3.0f;  // clamped to 0.4: 20 degrees a frame
  world.RunFrames(2, kDt);
  EXPECT_FLOAT_EQ(rot->wheelSpeed, 0.4f);
  EXPECT_FLOAT_EQ(rot->baseNum, 3.0f);
  // baseNum stands at 3 after two frames, so the angle is 3 x 20 = 60 degrees and not 2 x 20.
  EXPECT_TRUE(wheel.transform().rotation() == eng::Quaternion::AngleAxis(60.0f, eng::Vector3::right()));

  eng::GameObject& bullet = world.CreateObject("Bullet");
  auto* spin = bullet.AddComponent<ObjectRotation>();
  spin->speed = 3.0f;
  spin->y = true;
  // Same settings as the bullet under a different object name, so the name is what decides whether
  // the speed becomes 500.
  eng::GameObject& other = world.CreateObject("Shell");
  auto* spin2 = other.AddComponent<ObjectRotation>();
  spin2->speed = 3.0f;
  spin2->y = true;
  world.RunFor(0.1, kDt);
  EXPECT_FLOAT_EQ(spin->speed, 500.0f);
  // 500 degrees a second for 0.1 s is 50. One frame is worth 10 degrees, so the tolerance of 0.5
  // would expose a missed or slower first turn.
  EXPECT_NEAR(bullet.transform().eulerAngles().y, 50.0f, 0.5f);  // it starts before its first turn
  EXPECT_FLOAT_EQ(spin2->speed, 3.0f);

  eng::GameObject& heli = world.CreateObject("Rotor");
  heli.AddComponent<helicopterrotation>()->speed = 90.0f;
  world.RunFor(1.0, kDt);
  // The rotor turns in the negative sense: 90 degrees in one second reads as 360 - 90 = 270.
  EXPECT_NEAR(heli.transform().eulerAngles().y, 270.0f, 0.5f);
}

TEST(OnePurposeTest, DestroyObjectRobotControlAndPlay) {
  eng::World world;
  eng::GameObject& smoke = world.CreateObject("Smoke");
  smoke.AddComponent<DestroyObject>()->lifeTime = 1.0f;
  eng::GameObject& robot = world.CreateObject("Robot");
  auto* anim = robot.AddComponent<eng::Animator>();
  robot.AddComponent<RobotControl>();
  auto* legacy = robot.AddComponent<eng::Animation>();
  legacy->AddClip("wave", 1.0f);
  legacy->clip = "wave";
  // With automatic play off, the clip can only be running because of the "play" operation called
  // below.
  legacy->playAutomatically = false;
  auto* play = robot.AddComponent<NewBehaviourScript>();
  // The Ref turns false once the object is destroyed, so it can be tested afterwards; the plain
  // reference smoke must not be used by then.
  eng::Ref<eng::GameObject> handle = &smoke;
  world.RunFrame(kDt);
  EXPECT_TRUE(anim->GetBool("walk"));
  EXPECT_EQ(robot.GetComponent<RobotControl>()->animator.get(), anim);
  EXPECT_TRUE(play->CallOperation("play"));
  EXPECT_TRUE(legacy->IsPlaying("wave"));
  // With the first frame, 0.92 s have passed and the object is still there. The next 0.2 s crosses
  // its lifetime of 1.0.
  world.RunFor(0.9, kDt);
  EXPECT_TRUE(handle);
  world.RunFor(0.2, kDt);
  EXPECT_FALSE(handle);
}

TEST(OnePurposeTest, PlayergoalWaitsForAGoalThatNothingSets) {
  eng::World world;
  eng::GameObject& walker = world.CreateObject("Walker");
  auto* agent = walker.AddComponent<eng::NavAgent>();
  walker.AddComponent<Playergoal>();
  world.RunFrames(5, kDt);
  EXPECT_FALSE(agent->hasDestination());
  eng::GameObject& goal = world.CreateObject("Goal");
  goal.transform().setPosition({3.0f, 0.0f, 0.0f});
  // goal is static, so it is assigned through the class and reaches the walker's component without
  // touching the instance. The next frame already sends it to the agent.
  Playergoal::goal = eng::Ref<eng::Transform>(&goal.transform());
  world.RunFrame(kDt);
  EXPECT_NEAR(agent->destination().x, 3.0f, 1e-5f);
}

// Fixture with a main camera and one draggable piece. SetUp ends with a frame, so the component
// has started before a test changes its fields or queues touches.
struct Drag : ::testing::Test {
  eng::World world;
  eng::GameObject* piece = nullptr;
  PlayerController11* drag = nullptr;
  void SetUp() override {
    eng::GameObject& cam = world.CreateObject("Main Camera");
    cam.setTag("MainCamera");
    auto* c = cam.AddComponent<eng::Camera>();
    // In an orthographic view depth does not shift the screen point, so a world position and its
    // touch agree in x and y whatever the piece's z is.
    c->orthographic = true;
    cam.transform().setPosition({0.0f, 0.0f, -10.0f});
    piece = &world.CreateObject("Piece");
    drag = piece->AddComponent<PlayerController11>();
    world.RunFrame(kDt);
  }
  eng::Vector3 ScreenOf(eng::Vector3 p) { return eng::Camera::main()->WorldToScreenPoint(p); }
};

TEST_F(Drag, GrabKeepsTheOffsetAndAHugeSpeedLandsOnTheTargetWithoutOvershoot) {
  drag->speed = 1000.0f;  // factor 20 a frame, clamped to 1
  // The z of 4 is deliberate: the first drag frame must bring the piece to z = 0.
  piece->transform().setPosition({1.0f, 1.0f, 4.0f});
  auto At = [&](eng::Vector3 w, eng::TouchPhase phase) {
    const eng::Vector3 s = ScreenOf(w);
    eng::Touch t;
    t.position = {s.x, s.y};
    t.phase = phase;
    return std::vector<eng::Touch>{t};
  };
  // One inner list is consumed per frame, so the RunFrame calls below pair with grab, move,
  // release and no touch in that order.
  world.input().QueueTouchFrames({At({2.0f, 1.0f, 0.0f}, eng::TouchPhase::Began),
                                  At({4.0f, -1.0f, 0.0f}, eng::TouchPhase::Moved),
                                  At({4.0f, -1.0f, 0.0f}, eng::TouchPhase::Ended),
                                  {}});
  world.RunFrame(kDt);
  EXPECT_TRUE(drag->isDragging);
  // The offset is touch minus piece, 2 - 1 = 1, so grabbing off centre does not make the piece
  // jump.
  EXPECT_NEAR(drag->offset.x, 1.0f, 1e-3f);
  EXPECT_NEAR(piece->transform().position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(piece->transform().position().z, 0.0f, 1e-6f);
  world.RunFrame(kDt);
  // The target is the touch minus the offset: 4 - 1 = 3 in x and -1 - 0 = -1 in y.
  EXPECT_NEAR(piece->transform().position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(piece->transform().position().y, -1.0f, 1e-3f);
  world.RunFrame(kDt);
  EXPECT_FALSE(drag->isDragging);
  // Release clears the offset, and the piece must not be pulled to the bare touch position at x =
  // 4.
  EXPECT_NEAR(drag->offset.x, 0.0f, 1e-6f);
  world.RunFrame(kDt);
  EXPECT_NEAR(piece->transform().position().x, 3.0f, 1e-3f);
}

TEST(ContactsTest, TheMessageShowsOnTheFifthContactWithTheCoupeOnly) {
  eng::World world;
  eng::GameObject& sign = world.CreateObject("Sign");
  sign.AddComponent<eng::BoxCollider>();
  auto* counter = sign.AddComponent<ScriptUnknown>();
  sign.AddComponent<testgetcollidername>();
  eng::GameObject& message = world.CreateObject("Message");
  message.SetActive(false);
  counter->Message = &message;
  // Cars are parked 10 units up with gravity off, so they reach the sign only when a test moves
  // them there.
  auto Car = [&](const char* name) -> eng::GameObject& {
    eng::GameObject& car = world.CreateObject(name);
    car.transform().setPosition({0.0f, 10.0f, 0.0f});
    car.AddComponent<eng::BoxCollider>();
    car.AddComponent<eng::Rigidbody>()->setUseGravity(false);
    return car;
  };
  eng::GameObject& coupe = Car("Sport Coupe");
  eng::GameObject& van = Car("Van");
  // Makes exactly one new contact: two frames overlapping the sign, then two frames away so the
  // contact ends and the next touch counts again. The velocity is cleared because a push from the
  // overlap would let the car drift.
  auto Touch = [&](eng::GameObject& car) {
    car.transform().setPosition({0.0f, 0.5f, 0.0f});
    world.RunFrames(2, kDt);
    car.transform().setPosition({0.0f, 10.0f, 0.0f});
    car.GetComponent<eng::Rigidbody>()->setVelocity({});
    world.RunFrames(2, kDt);
  };
  Touch(van);
  EXPECT_EQ(counter->count, 0);
  EXPECT_TRUE(eng::Log::Contains("nameee=Van"));
  for (int i = 0; i < 4; ++i) Touch(coupe);
  EXPECT_EQ(counter->count, 4);
  EXPECT_FALSE(message.activeSelf());
  Touch(coupe);
  EXPECT_TRUE(message.activeSelf());
  // The fifth touch itself takes 4 frames, so at most 9.88 s have passed since the message
  // appeared. Another 0.2 s goes past 10 s, which brackets the time at which it hides.
  world.RunFor(9.8, kDt);
  EXPECT_TRUE(message.activeSelf());
  world.RunFor(0.2, kDt);
  EXPECT_FALSE(message.activeSelf());
  // The count goes on to 6 but the message stays hidden: it reacts to the fifth contact alone, not
  // to the fifth and later ones.
  Touch(coupe);
  EXPECT_FALSE(message.activeSelf());
  EXPECT_EQ(counter->count, 6);
}

TEST(ContactsTest, LoggersAndTheFinishLineReactToEveryContact) {
  eng::World world;
  eng::GameObject& line = world.CreateObject("Finish");
  line.AddComponent<eng::BoxCollider>();
  line.AddComponent<ColissionExit>();
  auto* source = line.AddComponent<eng::AudioSource>();
  // Keeps the play list free of an automatic start, so its entries come from the finish line.
  source->playOnAwake = false;
  line.AddComponent<FinishLine>()->clip = {"cheer", 1.0f};
  eng::GameObject& car = world.CreateObject("Racer");
  car.transform().setPosition({0, 10, 0});
  car.AddComponent<eng::BoxCollider>();
  car.AddComponent<eng::Rigidbody>()->setUseGravity(false);
  for (int i = 0; i < 2; ++i) {
    car.transform().setPosition({0, 0.5f, 0});
    world.RunFrames(2, kDt);
    car.transform().setPosition({0, 10, 0});
    car.GetComponent<eng::Rigidbody>()->setVelocity({});
    world.RunFrames(2, kDt);
  }
  EXPECT_TRUE(eng::Log::Contains("bFinish and Racer"));
  EXPECT_TRUE(eng::Log::Contains("aFinish and Racer are no longer colliding"));
  // ASSERT ends the test on a wrong size, which keeps the indexing below from reading an empty
  // list.
  ASSERT_EQ(source->plays().size(), 2u);
  EXPECT_EQ(source->plays()[0].clip, "cheer");
}

TEST(SpinnersTest, MovingCaarDrivesForwardAndRollsAboutItsForwardAxis) {
  eng::World world;
  eng::GameObject& car = world.CreateObject("Caar");
  // A yaw of 90 degrees points forward along +X, so driving along the car's own axis shows up in x
  // and not in z.
  car.transform().setRotation(eng::Quaternion::Euler(0, 90, 0));
  auto* mover = car.AddComponent<MovingCaar>();
  mover->speed = 4.0f;
  mover->RotateSpeed = 90.0f;
  world.RunFor(1.0, kDt);
  EXPECT_NEAR(car.transform().position().x, 4.0f, 1e-3f);
  EXPECT_NEAR(car.transform().forward().x, 1.0f, 1e-4f);
  // 90 degrees a second for 1 s tips up from Y onto the Z axis while forward stays put. The
  // absolute value leaves the direction of the roll open.
  EXPECT_NEAR(std::abs(car.transform().up().z), 1.0f, 1e-3f);  // a quarter roll
  EXPECT_NEAR(car.transform().up().y, 0.0f, 1e-3f);
}

}  // namespace
