/*
 * Checks three vehicle add-ons in small scenes built in code: a horn sounded by tapping a car, a
 * height limiter driven by joystick events, and a nitro boost on a key. Each test loads its scene
 * through Load, runs one frame so the components have started, then queues touches, stick
 * positions or keys and steps the world before reading the result. Input takes effect only as
 * frames run, so a release needs its own frame before the next press or hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "player/Horn.h"
#include "player/JoystickEvent.h"
#include "player/VehicleNitro.h"

namespace {

constexpr float kStep = 0.02f;

// The builder has run by the time this returns, so pointers it fills through captured references
// can be used straight away.
void Load(eng::World& world, std::function<void(eng::World&)> build) {
  eng::Build b;
  b.scenes.push_back({"Extras", std::move(build)});
  world.SetBuild(b);
  world.LoadSceneNow(0);
}

// The box is what a tap can hit. It reaches 1 unit either side of its centre, so cars at x = 0 and
// x = 6 leave a gap from 1 to 5 and no tap is ambiguous.
eng::GameObject& Block(eng::World& w, const std::string& name, const eng::Vector3& at) {
  eng::GameObject& o = w.CreateObject(name);
  o.transform().setPosition(at);
  o.AddComponent<eng::BoxCollider>()->setSize({2.0f, 2.0f, 2.0f});
  return o;
}

}  // namespace

// A tap on the car with the horn plays it once; a tap on another car only logs.
TEST(Horn, ATapOnTheHornObjectHonksOnceAndATapElsewhereOnlyLogsTheName) {
  eng::World world;
  Horn* horn = nullptr;
  eng::Camera* cam = nullptr;
  Load(world, [&](eng::World& w) {
    eng::GameObject& c = w.CreateObject("Main Camera");
    c.setTag("MainCamera");
    c.transform().setPosition({0.0f, 0.0f, -10.0f});
    cam = c.AddComponent<eng::Camera>();
    eng::GameObject& car = Block(w, "PlayerCar", {0.0f, 0.0f, 0.0f});
    Block(w, "OtherCar", {6.0f, 0.0f, 0.0f});
    eng::GameObject& holder = w.CreateObject("HornHolder");
    // Without this the source could start by itself, and the test needs the list of plays to be
    // empty until the horn is tapped.
    holder.AddComponent<eng::AudioSource>()->playOnAwake = false;
    horn = holder.AddComponent<Horn>();
    horn->horn = &car;
    horn->Pahn = {"pahn", 0.5f};
  });
  world.RunFrames(1, kStep);
  auto& plays = horn->GetComponent<eng::AudioSource>()->plays();
  auto tap = [&](const eng::Vector3& at) {
    // The touch is aimed by projecting a world point through the camera, so the test does not
    // depend on the screen size.
    const eng::Vector3 p = cam->WorldToScreenPoint(at);
    world.input().QueueTouchFrames({{eng::Touch{0, {p.x, p.y}, {}, eng::TouchPhase::Began}},
                                     {eng::Touch{0, {p.x, p.y}, {}, eng::TouchPhase::Stationary}},
                                     {eng::Touch{0, {p.x, p.y}, {}, eng::TouchPhase::Stationary}},
                                     {eng::Touch{0, {p.x, p.y}, {}, eng::TouchPhase::Ended}}});
    world.RunFrames(5, kStep);  // held over the car: no repeat
  };
  // The other car goes first because the list of plays only grows: it must still be empty here,
  // hold one entry after the horn car, and stay at one after the sky.
  tap({6.0f, 0.0f, 0.0f});
  EXPECT_TRUE(eng::Log::Contains("OtherCar"));
  EXPECT_TRUE(plays.empty());
  tap({0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(eng::Log::Contains("PlayerCar"));
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "pahn");
  EXPECT_TRUE(plays[0].oneShot);
  tap({0.0f, 8.0f, 0.0f});  // empty sky
  EXPECT_EQ(plays.size(), 1u);
}

// A player under a parent rig, two sticks told apart by joystickName, and a limiter with a floor
// of 2 and a ceiling of 30. The limiter is not handed the player; the first test checks that it
// has found the tagged object itself.
struct JoystickHeights : ::testing::Test {
  eng::World world;
  eng::GameObject* player = nullptr;
  eng::Joystick* right = nullptr;
  eng::Joystick* left = nullptr;
  JoystickEvent* limits = nullptr;

  void SetUp() override {
    Load(world, [&](eng::World& w) {
      eng::GameObject& rig = w.CreateObject("Rig");
      player = &w.CreateObject("Heli", &rig.transform());
      player->setTag("Player");
      auto* clips = player->AddComponent<eng::Animation>();
      clips->AddClip("fly");
      eng::GameObject& pad = w.CreateObject("Joysticks");
      right = pad.AddComponent<eng::Joystick>();
      right->joystickName = "RightJoy";
      left = w.CreateObject("LeftStick").AddComponent<eng::Joystick>();
      left->joystickName = "LeftJoy";
      limits = w.CreateObject("Limits").AddComponent<JoystickEvent>();
      limits->maxlowlevel = 2.0f;
      limits->maxHeight = 30.0f;
    });
    world.RunFrames(1, kStep);
  }
  // The odd x and z let a test see that limiting the height leaves the other two axes alone.
  void HeightIs(float y) { player->transform().setLocalPosition({1.0f, y, 3.0f}); }
};

TEST_F(JoystickHeights, TheRightStickKeepsThePlayerBetweenItsFloorAndCeiling) {
  ASSERT_EQ(limits->Player.get(), player);
  struct Case {
    float from, expected;
  } cases[] = {{-5.0f, 2.0f}, {10.0f, 10.0f}, {45.0f, 30.0f}};
  // Each height is tried with the left stick first, which must leave it as it is, then with the
  // right, which clamps it: -5 rises to 2, 10 stays, 45 drops to 30.
  for (const Case& c : cases) {
    HeightIs(c.from);
    left->Hold({0.0f, 1.0f});
    world.RunFrames(1, kStep);
    EXPECT_EQ(player->transform().localPosition().y, c.from) << "the left stick moves no height";
    left->Release();
    world.RunFrames(1, kStep);
    right->Hold({0.0f, 1.0f});
    world.RunFrames(1, kStep);
    right->Release();
    world.RunFrames(1, kStep);
    EXPECT_EQ(player->transform().localPosition(), eng::Vector3(1.0f, c.expected, 3.0f)) << c.from;
  }
}

TEST_F(JoystickHeights, LettingGoOfTheLeftStickStopsTheClipAndASwitchedOffLimiterHearsNothing) {
  auto* clips = player->GetComponent<eng::Animation>();
  clips->Play("fly");
  right->Hold({1.0f, 0.0f});
  world.RunFrames(1, kStep);
  right->Release();
  world.RunFrames(2, kStep);
  EXPECT_TRUE(clips->isPlaying()) << "only the left stick's end stops the clip";
  left->Hold({1.0f, 0.0f});
  world.RunFrames(1, kStep);
  left->Release();
  world.RunFrames(2, kStep);
  EXPECT_FALSE(clips->isPlaying());

  limits->setEnabled(false);
  HeightIs(-5.0f);
  right->Hold({0.0f, 1.0f});
  world.RunFrames(2, kStep);
  EXPECT_EQ(player->transform().localPosition().y, -5.0f);
  // The right stick has been held since before the limiter was switched on, so one frame is enough
  // for its continuing movement to lift the player from -5 to 2.
  limits->setEnabled(true);
  world.RunFrames(1, kStep);
  EXPECT_EQ(player->transform().localPosition().y, 2.0f);
}

// A weightless car turned to face +x, so a push along its own bow shows in velocity x, while a
// push along the world's z axis would show in z. The mode is set while the scene is built, before
// the first frame.
struct NitroCar : ::testing::Test {
  eng::World world;
  eng::Rigidbody* body = nullptr;
  VehicleNitro* nitro = nullptr;

  void Build(bool impulse, eng::Vector3 startVelocity = {}) {
    Load(world, [&, impulse](eng::World& w) {
      eng::GameObject& car = w.CreateObject("NitroCar");
      car.transform().setPosition({0.0f, 10.0f, 0.0f});
      car.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // facing +x
      body = car.AddComponent<eng::Rigidbody>();
      body->setUseGravity(false);
      car.AddComponent<eng::BoxCollider>();
      nitro = car.AddComponent<VehicleNitro>();
      nitro->impulse = impulse;
    });
    body->setVelocity(startVelocity);
    world.RunFrames(1, kStep);
  }
};

TEST_F(NitroCar, HoldingTheKeyAcceleratesAlongTheBowUntilFiftyAndReleasingStops) {
  Build(false);
  world.input().QueueKeyDown("N");
  world.RunFrames(50, kStep);  // 1 s at 10 m/s^2
  // 50 steps of 0.02 s at 10 m/s^2 give 10 m/s. One step adds 0.2, so the tolerance of 0.3
  // forgives a push that lands one step early or late.
  EXPECT_NEAR(body->velocity().x, 10.0f, 0.3f);
  EXPECT_NEAR(body->velocity().z, 0.0f, 0.01f);
  world.input().QueueKeyUp("N");
  world.RunFrames(10, kStep);
  EXPECT_NEAR(body->velocity().x, 10.0f, 0.3f);
  world.input().QueueKeyDown("N");
  // Six seconds would add 60 and reach about 70 without a limit. The last push starts just below
  // 50 and adds 0.2, so the speed may end slightly above 50.
  world.RunFrames(300, kStep);
  EXPECT_GE(body->velocity().x, 50.0f);
  EXPECT_LT(body->velocity().x, 50.5f) << "no push at or above 50";
}

TEST_F(NitroCar, ImpulseModeAddsTenOncePerPressAndNothingAtFifty) {
  Build(true);
  world.input().QueueKeyDown("N");
  world.RunFrames(20, kStep);
  EXPECT_NEAR(body->velocity().x, 10.0f, 0.01f) << "held: one change per press";
  // The key must be seen up for a frame, or the next press would not count as a new one.
  world.input().QueueKeyUp("N");
  world.RunFrames(1, kStep);
  world.input().QueueKeyPress("N");
  world.RunFrames(1, kStep);
  EXPECT_NEAR(body->velocity().x, 20.0f, 0.01f);
  // Exactly 50 is the edge case: the limit includes it, so this press adds nothing instead of
  // giving 60.
  body->setVelocity({50.0f, 0.0f, 0.0f});
  world.input().QueueKeyPress("N");
  world.RunFrames(2, kStep);
  EXPECT_NEAR(body->velocity().x, 50.0f, 0.01f);
}
