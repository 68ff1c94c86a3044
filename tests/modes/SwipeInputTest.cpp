/*
 * These tests feed touches to the swipe reader and check which move it requests from the
 * controller. The reader keeps a gesture's start, judges the stroke by length, duration and main
 * direction when the touch ends, and logs the request word, which is how most tests observe it.
 * The log must therefore be cleared after the scene is built and before the stroke. The last test
 * covers a separate component that only logs strokes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/time/Time.h"
#include "modes/SwipeScript.h"
#include "modes/TapTest.h"
#include "tests/modes/RunFixture.h"

using runfix::RunScene;

namespace {
// The request words the reader logged since the last clear, in order.
std::string Requests() {
  // Other log lines are skipped and the words are joined by spaces, so one comparison covers
  // order, count and absence; an empty result means no request.
  std::string out;
  for (std::string_view l : eng::Log::Lines())
    if (l == "MoveRight" || l == "MoveLeft" || l == "MoveUP" || l == "MoveDown") out += (out.empty() ? "" : " ") + std::string(l);
  return out;
}
eng::Touch At(int finger, float x, float y, eng::TouchPhase phase) {
  eng::Touch t;
  t.fingerId = finger;
  t.position = {x, y};
  t.phase = phase;
  return t;
}
}  // namespace

TEST(SwipeInput, StrokeThresholdsAndDirections) {
  struct Case {
    float dx, dy;
    int frames;  // the stroke takes frames - 1 frames of 0.02 s
    const char* request;
  };
  // Length decides, and it must exceed 50: (40, 30) is exactly 50 and fails, while (45, 30) is
  // about 54 and passes. Equal parts count as vertical, so (60, 60) goes up. On time, 25 frames
  // take 0.48 s and pass, but 27 take 0.52 s and are too slow.
  const Case cases[] = {
      {200, 0, 5, "MoveRight"}, {-200, 0, 5, "MoveLeft"}, {0, 200, 5, "MoveUP"},   {0, -200, 5, "MoveDown"},
      {50, 0, 5, ""},           {50.5f, 0, 5, "MoveRight"}, {40, 30, 5, ""},         {45, 30, 5, "MoveRight"},
      {60, 60, 5, "MoveUP"},    {60, -60, 5, "MoveDown"}, {-60, 60, 5, "MoveUP"},  {200, 0, 25, "MoveRight"},
      {200, 0, 27, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " over " << c.frames);
    eng::ResetStatics();
    // A long first leg keeps corners out of the way while the strokes are made.
    RunScene run(20.0f, {{2000, scenes::Turn::Left}});
    run.runTo(25);
    eng::Log::Clear();
    run.stroke(c.dx, c.dy, c.frames);
    EXPECT_EQ(Requests(), c.request);
  }
}

TEST(SwipeInput, RequestsReachTheController) {
  RunScene run(20.0f, {{2000, scenes::Turn::Left}});
  run.runTo(25);
  run.stroke(-200, 0);
  run.runFor(0.5);
  EXPECT_EQ(run.at().x, -6.06f);
  run.stroke(0, 200);
  EXPECT_TRUE(SwatControllertest::Isjump);
  // Time for the jump to end and the body to land before the slide is asked for.
  run.runFor(2.0);
  run.stroke(0, -200);
  EXPECT_TRUE(SwatControllertest::Islaydown);
  run.stroke(-200, 0);  // refused at the edge
  EXPECT_FALSE(run.side().enabled());
}

TEST(SwipeInput, OneGestureRecordServesAllFingers) {
  RunScene run(20.0f, {{2000, scenes::Turn::Left}});
  run.runTo(25);
  eng::Log::Clear();
  using P = eng::TouchPhase;
  // Finger 0 starts at 100; finger 1 starts at 500 and overwrites the record;
  // finger 0 ends at 300, judged against finger 1's start: a stroke to the left.
  run.w.input().QueueTouchFrames({{At(0, 100, 300, P::Began)},
                                  {At(0, 100, 300, P::Stationary), At(1, 500, 300, P::Began)},
                                  {At(0, 300, 300, P::Ended), At(1, 500, 300, P::Stationary)},
                                  {At(1, 500, 300, P::Canceled)},
                                  {At(1, 800, 300, P::Ended)}});
  // Had the cancel not dropped the gesture, finger 1 ending at 800 would be a stroke of 300 to the
  // right and add a second word.
  run.frames(5);
  EXPECT_EQ(Requests(), "MoveLeft");  // and nothing after the cancel
}

TEST(SwipeInput, AStrokeEndingWhileTheReaderIsOffIsLost) {
  RunScene run(20.0f, {{2000, scenes::Turn::Left}});
  run.runTo(25);
  eng::Log::Clear();
  auto& reader = *run.body().GetComponent<SwipeScript>();
  run.w.input().QueueSwipe({400, 300}, {600, 300}, 5);
  run.frames(2);
  reader.setEnabled(false);
  // The touch ends within these frames, while the reader is off, and switching it on again does
  // not make up for it.
  run.frames(3);
  reader.setEnabled(true);
  EXPECT_EQ(Requests(), "");
  // Began before the switch-off, ended after it: judged against the old record.
  run.w.input().QueueTouchFrames({{At(0, 400, 300, eng::TouchPhase::Began)}});
  run.frames(1);
  reader.setEnabled(false);
  run.frames(2);
  reader.setEnabled(true);
  run.w.input().QueueTouchFrames({{At(0, 400, 100, eng::TouchPhase::Ended)}});
  run.frames(1);
  // The start at y 300 was kept while the reader was off, so the end at y 100 is a stroke of 200
  // downwards.
  EXPECT_EQ(Requests(), "MoveDown");
}

TEST(SwipeInput, StrokesTakeNoTimeWhileTheTimeScaleIsZero) {
  RunScene run(20.0f, {{2000, scenes::Turn::Left}});
  run.runTo(25);
  eng::Time::setTimeScale(0.0f);
  eng::Log::Clear();
  // At normal speed 60 frames would take 1.18 s and be refused as too slow; with time stopped the
  // measured duration is zero.
  run.stroke(200, 0, 60);
  EXPECT_EQ(Requests(), "MoveRight");
}

TEST(TapTest, LogsMouseStrokesAndMovesNothing) {
  eng::World w;
  eng::GameObject& o = w.CreateObject("TapTest");
  o.AddComponent<TapTest>();
  // From (300, 100) to (350, 400) the differences are 50 and 300, so the vertical part wins and
  // UpMove is logged without RightMove.
  w.input().QueueTouchFrames({{At(0, 300, 100, eng::TouchPhase::Began)},
                              {At(0, 350, 400, eng::TouchPhase::Ended)},
                              {}});
  w.RunFrames(3, runfix::kFrame);
  for (const char* line : {"Mouse start position(300, 100, 0)", "Directionx=-300", "Right",
                           "Mouse end position(350, 400)", "Differencex=50", "Differencey=300", "UpMove"})
    EXPECT_TRUE(eng::Log::Contains(line)) << line;
  EXPECT_FALSE(eng::Log::Contains("RightMove"));
  EXPECT_EQ(o.transform().position().x, 0.0f);
}
