/*
 * Plays timed presses of the run and nitro buttons in a launched race scene and compares the
 * resulting speeds and button looks with a table. Each timeline gets a scene of its own, so no
 * boost or cooling carries over into the next. A second test measures the distance the dog covers,
 * since a speed value alone does not show that the dog moves at it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "modes/SwatControllertest.h"
#include "RaceFixture.h"

using racefix::RaceScene;

namespace {

// One step of a button timeline: at `at` seconds after the launch the
// finger goes down or up on `button` (none: only look), then the dog's and
// the cage's speed and the nitro look are checked.
struct Step {
  // Times must not decrease within a timeline, as the test runs on by the difference from the step
  // before: from 0.5 to 2.4 it runs 1.9 s.
  double at;
  // When null, no press is sent and down is ignored.
  const char* button;
  bool down;
  float speed;
  bool nitroReady;
};

struct Timeline {
  const char* name;
  std::vector<Step> steps;
};

}  // namespace

TEST(RaceButtons, SpeedAndNitroTimelines) {
  constexpr float walk = 5.0f, run = 21.5f, nitro = 23.5f, afterNitro = 13.0f;
  // Checks sit 0.1 s either side of a change: a press at 0.5 ends its boost at 2.5 and its cooling
  // at 10.5, hence 2.4, 2.6, 10.4 and 10.6. In the last row the press at 1.5 has its own end at
  // 3.5, which lifts the speed from 5 to 13.
  const Timeline cases[] = {
      {"run held and let go", {{0.0, "RunBtn", true, run, true}, {1.0, "RunBtn", false, walk, true}}},
      {"nitro with the run button up does nothing",
       {{0.0, "nitrobtn1", true, walk, true}, {0.5, "nitrobtn1", false, walk, true}, {2.5, nullptr, false, walk, true},
        {11.0, nullptr, false, walk, true}}},
      {"a boost ends after 2 s and cools for 8",
       {{0.0, "RunBtn", true, run, true},
        {0.5, "nitrobtn1", true, nitro, true},
        {2.4, nullptr, false, nitro, true},
        {2.6, nullptr, false, run, false},
        {10.4, nullptr, false, run, false},
        {10.6, nullptr, false, run, true}}},
      {"run let go during a boost: 5 at once, 13 when the boost ends",
       {{0.0, "RunBtn", true, run, true},
        {0.5, "nitrobtn1", true, nitro, true},
        {1.0, "RunBtn", false, walk, true},
        {2.6, nullptr, false, afterNitro, false},
        {6.0, nullptr, false, afterNitro, false},
        {6.5, "RunBtn", true, run, false}}},
      {"nitro let go early: 21.5 at once, the swap still at 2 s",
       {{0.0, "RunBtn", true, run, true},
        {0.5, "nitrobtn1", true, nitro, true},
        {1.0, "nitrobtn1", false, run, true},
        {2.4, nullptr, false, run, true},
        {2.6, nullptr, false, run, false}}},
      {"every accepted press ends on its own",
       {{0.0, "RunBtn", true, run, true},
        {0.5, "nitrobtn1", true, nitro, true},
        {1.5, "nitrobtn1", true, nitro, true},
        {2.6, "RunBtn", false, walk, false},
        {3.6, nullptr, false, afterNitro, false},
        {10.6, nullptr, false, afterNitro, true},
        {11.6, nullptr, false, afterNitro, true}}},
  };
  for (const Timeline& c : cases) {
    SCOPED_TRACE(c.name);
    RaceScene s;
    s.launch();
    // Rival speeds are noted after the launch and compared at the end, so a button that also
    // changed a rival's agent would fail the timeline.
    std::vector<float> rivals;
    for (eng::GameObject* r : s.parts.rivals) rivals.push_back(s.agent(r).speed);
    double now = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.at);
      s.runFor(step.at - now);
      now = step.at;
      if (step.button) s.hold(step.button, step.down);
      EXPECT_FLOAT_EQ(s.dogSpeed(), step.speed);
      EXPECT_FLOAT_EQ(s.cageSpeed(), step.speed);
      EXPECT_EQ(s.shown("nitrobtn1"), step.nitroReady);
      EXPECT_EQ(s.shown("nitrobtn2"), !step.nitroReady);
    }
    for (size_t i = 0; i < rivals.size(); ++i) EXPECT_EQ(s.agent(s.parts.rivals[i]).speed, rivals[i]);
  }
}

TEST(RaceButtons, RunButtonHeldRunsTheDogAtItsSpeed) {
  RaceScene s;
  s.launch();
  s.hold("RunBtn", true);
  EXPECT_TRUE(SwatControllertest::DogRun);
  // One frame passes before the start position is read, so the measured second begins with the dog
  // already under way.
  s.frames(1);
  const eng::Vector3 a = s.parts.dog->transform().position();
  s.runFor(1.0);
  EXPECT_NEAR((s.parts.dog->transform().position() - a).magnitude(), 21.5f, 0.1f);
  s.hold("RunBtn", false);
  EXPECT_FALSE(SwatControllertest::DogRun);
}
