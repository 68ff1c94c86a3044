/*
 * Strikes a robot with a blade and checks its health bar, the smoke, the defeat and the way the
 * level ends. A test opens a level by build index, lands blows that cost a tenth of the bar each,
 * and runs the clock past the end timers; the index matters because it chooses the ending. Opening
 * a level again rebuilds its objects and replaces the fixture's pointers, while static counters
 * and flags carry over and have to be set by hand. The last test covers the separate PlayerHealth
 * component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/AdIDs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/VehicleCamera.h"
#include "missions/CamRotater.h"
#include "missions/Destroycounter.h"
#include "player/PlayerHealth.h"
#include "player/RobotHealth.h"
#include "scenes/LevelScaffold.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/TimeController.h"

namespace {

constexpr float kStep = 0.02f;
// The parking place, far from the body at the origin, so the blade touches it only during a blow.
const eng::Vector3 kAway{0, 0, -300};

// A build whose every level holds the hub scaffold and the robot's body with
// its health and end parts, and a blade "Axe1" parked away.
struct HealthLevel : ::testing::Test {
  eng::World world;
  RobotHealth* health = nullptr;
  eng::GameObject* blade = nullptr;

  // May be called again within a test. health and blade then point into the new level, and
  // pointers taken from the old one must not be used.
  void Open(int index) {
    ZibAdSdk::AdIDs::_interstitialOnGpEndId = "gp-end";
    eng::Build b;
    for (int i = 0; i < 15; ++i)
      b.scenes.push_back({"Level" + std::to_string(i), [this](eng::World& w) { build(w); }});
    world.SetBuild(b);
    world.LoadSceneNow(index);
    eng::Time::setTimeScale(1.0f);  // as the hub's restart leaves it
    Frames(2);
  }

  void build(eng::World& w) {
    scenes::LevelParts parts = scenes::BuildLevelScaffold(w, false);
    eng::GameObject& body = w.CreateObject("char_shadow");
    body.setTag("Player");
    auto* rb = body.AddComponent<eng::Rigidbody>();
    rb->setUseGravity(false);
    // Frozen and without gravity, so the body stays on the spot where the blade strikes. A defeat
    // is expected to lift these constraints.
    rb->setConstraints(eng::kFreezeAll);
    body.AddComponent<eng::CapsuleCollider>()->setHeight(2.0f);
    eng::GameObject& model = w.CreateObject("Robot", &body.transform());
    model.setTag("char_shadow_child");
    model.AddComponent<eng::Animator>();
    health = body.AddComponent<RobotHealth>();
    health->healthbar = w.CreateObject("HealthBar").AddComponent<eng::Image>();
    health->healthbar->setFillAmount(1.0f);
    // Created inactive, which a lookup by name does not find, so Shown turns true only once the
    // health code activates the object.
    auto hidden = [&w](const char* name) {
      eng::GameObject& o = w.CreateObject(name);
      o.SetActive(false);
      return &o;
    };
    health->playersmoke = hidden("PlayerSmoke");
    health->carsmoke = hidden("CarSmoke");
    health->RateusDia = hidden("Rateus");
    health->RobotCam = &w.CreateObject("RobotCam");
    health->MainCamera = parts.camera;
    health->robotcontrol = &w.CreateObject("RobotControl");
    health->RotateCam = &w.CreateObject("RotateCam");
    health->RotateCam->transform().setPosition({5, 8, 5});
    eng::GameObject& rotator = w.CreateObject("CamRotater");
    rotator.AddComponent<CamRotater>()->setEnabled(false);
    health->camrotator = &rotator;
    blade = &w.CreateObject("Axe1");
    blade->transform().setPosition(kAway);
    blade->AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    blade->AddComponent<eng::SphereCollider>()->setRadius(0.3f);
  }

  void Frames(int n) { world.RunFrames(n, kStep); }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }
  // Two frames touching and two frames away: the blade has to leave so that the next blow is a new
  // contact. One blow takes 0.08 s.
  void Blow() {
    blade->transform().setPosition({0, 0.5f, 0.4f});
    Frames(2);
    blade->transform().setPosition(kAway);
    Frames(2);
  }
  float Bar() { return health->healthbar->fillAmount(); }
  bool Shown(const char* name) { return world.Find(name) != nullptr; }
  int Shows() { return static_cast<int>(world.ads().CallsOf("showInterstitial").size()); }
};

TEST_F(HealthLevel, SmokeComesWithTheSeventhBlowAndDefeatWithTheTenth) {
  Open(3);
  // Six blows leave 0.4 of the bar, the seventh 0.3 and the tenth nothing.
  for (int i = 1; i <= 6; ++i) Blow();
  EXPECT_FALSE(Shown("PlayerSmoke"));
  Blow();
  EXPECT_TRUE(Shown("PlayerSmoke"));
  EXPECT_TRUE(Shown("CarSmoke"));
  Blow();
  Blow();
  EXPECT_FALSE(health->defeated());
  Blow();
  EXPECT_TRUE(health->defeated());
  EXPECT_FALSE(Shown("RobotCam"));
  EXPECT_FALSE(Shown("RobotControl"));
  auto* vcam = health->MainCamera->GetComponent<eng::VehicleCamera>();
  EXPECT_TRUE(vcam->enabled());
  EXPECT_TRUE(world.FindObjectOfType<CamRotater>() != nullptr && health->camrotator->GetComponent<CamRotater>()->enabled());
  EXPECT_TRUE(world.FindWithTag("char_shadow_child")->GetComponent<eng::Animator>()->GetBool("Transformation"));
  EXPECT_EQ(health->GetComponent<eng::Rigidbody>()->constraints(), eng::kConstraintsNone);
  EXPECT_FALSE(health->GetComponent<eng::CapsuleCollider>()->enabled());
}

TEST_F(HealthLevel, OnlyEnemyWeaponsCount) {
  Open(3);
  // The blade has no weapon tag here, so its name alone decides. Axe5 is refused although Axe1
  // counts.
  for (const char* name : {"Wall", "Axe5", "Punch", "Stick1x"}) {
    blade->setName(name);
    Blow();
  }
  EXPECT_FLOAT_EQ(Bar(), 1.0f);
  // A name that was refused a moment ago now costs health because of the tag: a listed name or the
  // tag is enough.
  blade->setName("Wall");
  blade->setTag("Bullet_swat");
  Blow();
  EXPECT_NEAR(Bar(), 0.9f, 1e-5);
}

TEST_F(HealthLevel, DefeatEndsByBuildIndexOnce) {
  // failed and rateUs are the two endings that can show; index 2 gets neither.
  struct Case {
    int index;
    bool failed;
    bool rateUs;
  };
  for (const Case c : {Case{3, true, false}, Case{9, true, false}, Case{4, false, true}, Case{2, false, false}}) {
    SCOPED_TRACE(c.index);
    // Static values outlive a level, so each case starts them afresh. The count begins at 2
    // because a failed ending leaves 0, which makes the reset visible.
    Destroycounter::count = 2;
    TimeController::isGamePaused = false;
    const int shows = Shows();
    Open(c.index);
    for (int i = 0; i < 10; ++i) Blow();
    Blow();  // a blow after the defeat changes nothing
    Blow();
    EXPECT_NEAR(Bar(), 0.0f, 1e-5);
    // The waits bracket two timers. 0.2 + 4.6 = 4.8 s is before the Rateus object appears and 5.2
    // s is after it; 9.6 s is before the failed panel and 10.2 s is after it.
    Seconds(4.6);  // 0.2 s passed since the defeat
    EXPECT_FALSE(Shown("Rateus"));
    Seconds(0.4);
    EXPECT_EQ(Shown("Rateus"), c.rateUs);
    EXPECT_EQ(TimeController::isGamePaused.get(), c.rateUs);
    Seconds(4.4);
    EXPECT_FALSE(Shown("failed"));
    Seconds(0.6);
    EXPECT_EQ(Shown("failed"), c.failed);
    const int ended = Shows();
    EXPECT_EQ(ended > shows, c.failed);
    EXPECT_EQ(Destroycounter::count, c.failed ? 0 : 2);
    // Makes sure the clock runs, whatever the ending did to it, so that a second ending within the
    // next 12 s would show up as another advertisement.
    eng::Time::setTimeScale(1.0f);
    Seconds(12.0);
    EXPECT_EQ(Shows(), ended);
  }
}

TEST_F(HealthLevel, PlayerHealthWithNoHealthDiesOnceOnTheFirstFrame) {
  Open(2);
  eng::GameObject& o = world.CreateObject("Hero");
  auto* source = o.AddComponent<eng::AudioSource>();
  eng::GameObject& fx = world.CreateObject("Boom");
  fx.setTag("Effect");
  fx.SetActive(false);
  auto* ph = o.AddComponent<PlayerHealth>();
  // Set before the first frame, in which the component already dies. Dividing health by this
  // maximum would be a division by zero, yet the bar must read 0.
  ph->maxHealth = 0.0f;
  ph->deathSound = eng::AudioClip{"die"};
  ph->particles = &fx;
  ph->healthProgress = world.CreateObject("Bar").AddComponent<eng::Image>();
  Frames(3);
  EXPECT_TRUE(ph->playerDead);
  EXPECT_EQ(source->plays().size(), 1u);
  // The template is inactive and not counted, so 1 means a single copy was made over three frames.
  EXPECT_EQ(world.FindAllWithTag("Effect").size(), 1u);  // one live copy
  EXPECT_FLOAT_EQ(ph->healthProgress->fillAmount(), 0.0f);
}

}  // namespace
