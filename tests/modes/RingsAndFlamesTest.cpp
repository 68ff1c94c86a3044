#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "modes/JetSmoke.h"
#include "modes/MagnetRoter.h"
#include "modes/SmokeJet.h"
#include "modes/magnetbar.h"
#include "modes/scoremultiplier.h"

namespace {
constexpr float kFrame = 0.02f;

template <class Ring>
eng::Image& ringOf(eng::World& w, float time) {
  eng::GameObject& o = w.CreateObject("ring");
  auto* image = o.AddComponent<eng::Image>();
  image->setFillAmount(0.3f);
  auto* ring = o.AddComponent<Ring>();
  ring->circularSilder = image;
  ring->time = time;
  return *image;
}
}  // namespace

// Both ring classes start full and empty over their time; a time of 0 or
// less shows the ring empty at once.
TEST(CountdownRings, EmptyOverTheirTimeAndAtOnceWithoutOne) {
  struct Case {
    bool multiplier;
    float time;
    float afterOne, afterThree;
  } cases[] = {{false, 2.0f, 0.5f, 0.0f}, {true, 4.0f, 0.75f, 0.25f}, {false, 0.0f, 0.0f, 0.0f},
               {true, -1.0f, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    eng::World w;
    eng::Image& image = c.multiplier ? ringOf<scoremultiplier>(w, c.time) : ringOf<magnetbar>(w, c.time);
    w.RunFrame(kFrame);
    w.RunFor(1.0 - kFrame, kFrame);
    EXPECT_NEAR(image.fillAmount(), c.afterOne, 0.011f);
    EXPECT_FALSE(std::isnan(image.fillAmount()));
    w.RunFor(2.0, kFrame);
    EXPECT_NEAR(image.fillAmount(), c.afterThree, 0.011f);
  }
}

// A ring enabled again goes on from the fill its image has; a paused game
// holds it.
TEST(CountdownRings, ReenabledRingGoesOnFromItsFillAndHoldsWhilePaused) {
  eng::World w;
  eng::Image& image = ringOf<magnetbar>(w, 2.0f);
  auto* ring = image.gameObject().GetComponent<magnetbar>();
  w.RunFor(1.0, kFrame);
  ring->setEnabled(false);
  w.RunFor(1.0, kFrame);
  ring->setEnabled(true);
  eng::Time::setTimeScale(0.0f);
  w.RunFor(1.0, kFrame);
  const float held = image.fillAmount();
  EXPECT_NEAR(held, 0.5f, 0.02f);
  eng::Time::setTimeScale(1.0f);
  w.RunFor(0.5, kFrame);
  EXPECT_NEAR(image.fillAmount(), held - 0.25f, 0.02f);
}

// Both flame classes light L1+R2, L2+R3, L3+R1 in turn, `Timee` each; the
// scene's state stays until the first step; a pause holds the flames.
TEST(JetFlames, LightOnePairAtATimeInACycle) {
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind);
    eng::World w;
    eng::GameObject& o = w.CreateObject("flames");
    JetFlame* f = kind ? static_cast<JetFlame*>(o.AddComponent<SmokeJet>()) : o.AddComponent<JetSmoke>();
    eng::GameObject* parts[6];
    const char* names[6] = {"L1", "L2", "L3", "R1", "R2", "R3"};
    for (int i = 0; i < 6; ++i) parts[i] = &w.CreateObject(names[i], &o.transform());
    f->L1 = parts[0], f->L2 = parts[1], f->L3 = parts[2], f->R1 = parts[3], f->R2 = parts[4], f->R3 = parts[5];
    f->Timee = 0.2f;
    const auto lit = [&] {
      std::string on;
      for (int i = 0; i < 6; ++i)
        if (parts[i]->activeSelf()) on += names[i];
      return on;
    };
    w.RunFor(0.1, kFrame);
    EXPECT_EQ(lit(), "L1L2L3R1R2R3");
    w.RunFor(0.12, kFrame);
    EXPECT_EQ(lit(), "L1R2");
    w.RunFor(0.2, kFrame);
    EXPECT_EQ(lit(), "L2R3");
    w.RunFor(0.2, kFrame);
    EXPECT_EQ(lit(), "L3R1");
    eng::Time::setTimeScale(0.0f);
    w.RunFor(1.0, kFrame);
    EXPECT_EQ(lit(), "L3R1");
    eng::Time::setTimeScale(1.0f);
    w.RunFor(0.2, kFrame);
    EXPECT_EQ(lit(), "L1R2");
  }
}

// The magnet's parts spin by their names only.
TEST(MagnetParts, SpinByName) {
  struct Case {
    const char* name;
    eng::Vector3 after;  // Euler angles after 0.5 s at 90 degrees a second
  } cases[] = {{"magnet", {45, 0, 0}}, {"OutMagnet", {0, 45, 0}}, {"Magnet", {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World w;
    eng::GameObject& o = w.CreateObject(c.name);
    o.AddComponent<MagnetRoter>()->speed = 90.0f;
    w.RunFor(0.5, kFrame);
    const eng::Vector3 e = o.transform().localEulerAngles();
    EXPECT_NEAR(e.x, c.after.x, 1.0f);
    EXPECT_NEAR(e.y, c.after.y, 1.0f);
    EXPECT_NEAR(e.z, c.after.z, 1.0f);
  }
}
