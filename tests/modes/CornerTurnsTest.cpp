/*
 * Runs the dog scene up to, through and past its bends and checks the heading, the two turn
 * counters, the stumble memory and the way a run fails. Turns are asked for either with the
 * scene's buttons or by calling the controller's Move methods directly. Corner, turn-point,
 * request and stumble state sit in statics that outlive a scene, so the looping tests call
 * eng::ResetStatics() before each new RunScene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "modes/CoinsUpdate.h"
#include "modes/Corner.h"
#include "modes/Playerhit.h"
#include "modes/cornertwo.h"
#include "tests/modes/RunFixture.h"

using runfix::RunScene;
using S = SwatControllertest;

namespace {
bool Failed(RunScene& run) { return run.shown("failed"); }
// A fall needs all four signs at once: mover off, Robot2 in fall_flat, the body frozen on every
// axis and the store off. The failed dialog comes about 1 s later, so the two helpers tell the
// stages apart.
bool Fallen(RunScene& run) {
  return !run.mover().enabled() && run.animator("Robot2").currentState() == "fall_flat" &&
         run.body().GetComponent<eng::Rigidbody>()->constraints() == eng::kFreezeAll &&
         !run.parts.store->enabled();
}
}  // namespace

// The turn controls queue a turn in the open corner; the turn point makes it.
TEST(CornerTurns, TurnControlInTheOpenCornerTurnsAtTheTurnPoint) {
  RunScene run;
  run.runTo(128);
  EXPECT_FALSE(Corner::AtCorner);
  run.runTo(135);
  ASSERT_TRUE(Corner::AtCorner);
  ASSERT_TRUE(run.press("TurnLeft"));
  EXPECT_TRUE(S::moveLEFT);
  EXPECT_EQ(S::yRotation, 0.0f);
  run.runTo(158);
  run.frames(5);
  EXPECT_FALSE(S::moveLEFT);
  EXPECT_EQ(S::yRotation, -90.0f);
  EXPECT_EQ(run.control().moveLeftcount, 1.0f);
  EXPECT_EQ(run.control().moveRightcount, 3.0f);
  const eng::Vector3 forward = run.body().transform().forward();
  EXPECT_NEAR(forward.x, -1.0f, 1e-5f);
  run.runFor(1.0);
  EXPECT_FALSE(Corner::AtCorner);  // closed on leaving the turn point
  EXPECT_FALSE(Playerhit::FirstStumble);
  EXPECT_FALSE(Failed(run));
}

// Each count is the net number of quarter turns to its side, wrapped at four. "LLR" nets one left,
// which is also three rights, so the counts are 1 and 3; a full circle or a turn undone gives 0
// and 0.
TEST(CornerTurns, HeadingCycleOfTheTurnsTable) {
  struct Case {
    const char* turns;
    float headings[4];
    float left, right;
  };
  const Case cases[] = {
      {"LLLL", {-90, 180, 90, 0}, 0, 0},
      {"RRRR", {90, 180, -90, 0}, 0, 0},
      {"LR", {-90, 0}, 0, 0},
      {"RL", {90, 0}, 0, 0},
      {"LLR", {-90, 180, -90}, 1, 3},
      {"RRL", {90, 180, 90}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turns);
    eng::ResetStatics();
    RunScene run;
    // Raised by hand, both flags let each Move call turn at once, without running to a bend.
    Corner::AtCorner = true;
    cornertwo::AtTurnPoint = true;
    Playerhit::FirstStumble = true;  // a turn whatever the stumble memory holds
    int i = 0;
    for (const char* t = c.turns; *t; ++t, ++i) {
      if (*t == 'L')
        run.control().MoveLeft();
      else
        run.control().MoveRight();
      EXPECT_EQ(S::yRotation, c.headings[i]);
    }
    EXPECT_EQ(run.control().moveLeftcount, c.left);
    EXPECT_EQ(run.control().moveRightcount, c.right);
    EXPECT_TRUE(run.mover().enabled());
    run.frames(1);
    // The expected heading is signed but Euler angles are compared within 0 to 360: -90 becomes
    // 270, and 180 goes to 540 and back to 180. After the loop i is one past the last turn, hence
    // i - 1.
    EXPECT_NEAR(run.body().transform().eulerAngles().y, std::fmod(c.headings[i - 1] + 360.0f, 360.0f), 1e-3f);
  }
}

// The zone is shut by hand before the turn point, so the waiting request neither turns the runner
// nor is used up.
TEST(CornerTurns, TurnPointWithAClosedCornerOrNoRequestChangesNothing) {
  RunScene run;
  run.runTo(135);
  Corner::AtCorner = false;
  S::moveRIGHT = true;
  run.runTo(165);
  EXPECT_EQ(S::yRotation, 0.0f);
  EXPECT_TRUE(S::moveRIGHT);
  EXPECT_TRUE(eng::Log::Contains("Player At corner"));
}

// Without a request the runner is still up at 171 and falls within the next 10 frames; the dialog
// that follows stops game time.
TEST(CornerTurns, AMissedTurnEndsTheRunAtTheWallBeyondTheBend) {
  RunScene run;
  run.runTo(171);
  EXPECT_FALSE(Fallen(run));
  run.frames(10);
  EXPECT_TRUE(Fallen(run));
  run.runFor(1.1);
  EXPECT_TRUE(Failed(run));
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

// A turn control outside a corner is a misstep: a stumble, and a fall when a
// second one comes within 8 s.
TEST(CornerTurns, MisstepsStumbleThenFallAndReachTheFailedDialog) {
  for (const char* control : {"TurnLeft", "TurnRight"}) {
    SCOPED_TRACE(control);
    eng::ResetStatics();
    // The only bend is at 2000, far beyond what the test runs, so every turn control here counts
    // as a misstep.
    RunScene run(20.0f, {{2000, scenes::Turn::Left}});
    run.runTo(30);
    ASSERT_TRUE(run.press(control));
    EXPECT_TRUE(Playerhit::FirstStumble);
    EXPECT_TRUE(run.side().enabled());
    // Index 4 is the first letter after "Turn", so 'L' expects a drift to the left and 'R' one to
    // the right.
    EXPECT_EQ(run.side().TurnSpeed, control[4] == 'L' ? -5.0f : 5.0f);
    const eng::Vector3 chaser = run.w.Find("Enemy")->transform().localPosition();
    EXPECT_FLOAT_EQ(chaser.z, -0.87f);
    run.runFor(1.1);
    EXPECT_FALSE(run.side().enabled());
    EXPECT_FALSE(Fallen(run));
    // 1.1 s and 4.0 s put the second misstep 5.1 s after the first, inside the 8 s memory.
    run.runFor(4.0);
    // Read before the fall, because the score must stop there and be the value saved as the high
    // score.
    const int score = CoinsUpdate::Score;
    ASSERT_TRUE(run.press(control));
    EXPECT_TRUE(Fallen(run));
    // The controls stay on until the dialog (back from the lane the drift reached).
    if (control[4] == 'L')
      run.control().MoveRight1();
    else
      run.control().MoveLeft1();
    EXPECT_TRUE(run.side().enabled());
    run.runFor(0.9);
    EXPECT_FALSE(Failed(run));
    run.runFor(0.2);
    EXPECT_TRUE(Failed(run));
    EXPECT_FALSE(run.shown("Player_Panel"));
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_EQ(CoinsUpdate::Score, score);
    EXPECT_GT(score, 0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("HighScore"), score);
    EXPECT_TRUE(run.shown("Congrates"));
    // Only about 6.2 s have passed since the first misstep, so the failure cleared the memory, not
    // its 8 s running out.
    EXPECT_FALSE(Playerhit::FirstStumble);
  }
}

TEST(CornerTurns, MisstepsMoreThanEightSecondsApartAreTwoStumbles) {
  RunScene run(20.0f, {{2000, scenes::Turn::Left}});
  run.runTo(30);
  run.control().MoveRight();
  run.runFor(8.1);
  EXPECT_FALSE(Playerhit::FirstStumble);
  run.control().MoveRight();
  EXPECT_TRUE(Playerhit::FirstStumble);
  EXPECT_TRUE(run.side().enabled());
  EXPECT_TRUE(run.mover().enabled());
}

// The flag set by hand plays the earlier stumble. The misstep then falls directly, with no
// sideways drift first.
TEST(CornerTurns, AMisstepAfterAnObstacleStumbleFallsAtOnce) {
  RunScene run;
  run.runTo(30);
  Playerhit::FirstStumble = true;
  run.control().MoveLeft();
  EXPECT_TRUE(Fallen(run));
  EXPECT_FALSE(run.side().enabled());
}

TEST(CornerTurns, FailureWithNoSavedHighScoreSavesNothing) {
  RunScene run;
  run.runTo(30);
  eng::PlayerPrefs::DeleteKey("HighScore");
  Playerhit::FirstStumble = true;
  run.control().MoveLeft();
  run.runFor(1.1);
  EXPECT_TRUE(Failed(run));
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("HighScore"));
  // Fails only when the congratulation is shown for a score of zero; with points scored, either
  // outcome passes.
  EXPECT_FALSE(run.shown("Congrates") && CoinsUpdate::Score == 0);
}

TEST(CornerTurns, AZoneOpenedWithinHalfASecondOfTheTurnPointsExitIsClosedAgain) {
  RunScene run;
  run.runTo(135);
  ASSERT_TRUE(run.press("TurnLeft"));
  // Waits for the turn point to be entered and then left; the 200-frame caps keep a missed trigger
  // from hanging the test.
  for (int i = 0; i < 200 && !cornertwo::AtTurnPoint; ++i) run.frames(1);
  for (int i = 0; i < 200 && cornertwo::AtTurnPoint; ++i) run.frames(1);
  ASSERT_FALSE(Corner::AtCorner);
  run.frames(10);
  Corner::AtCorner = true;  // as a zone entered 0.2 s after the exit
  run.frames(10);
  EXPECT_TRUE(Corner::AtCorner);
  // The frames since the exit add up to 10 + 10 + 6 = 26, or 0.52 s at 0.02 s each. At 20 frames
  // (0.4 s) the zone was still open, so the second closing falls between the two checks.
  run.frames(6);
  EXPECT_FALSE(Corner::AtCorner);
}
