/*
 * Walks a PathMover along a three-point, L-shaped path and checks where it stands and which
 * waypoint it heads for. Each test gets a new world and mover from the fixture, sets its options,
 * starts the walk and runs fixed-length frames. Distance is therefore counted in frames, and the
 * expected values rest on that.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/path/PathMover.h"

namespace {

constexpr float kDt = 0.1f;

struct PathFixture : ::testing::Test {
  eng::World w;
  eng::PathMover* mover = nullptr;
  void SetUp() override {
    mover = w.CreateObject("walker").AddComponent<eng::PathMover>();
    mover->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    mover->speed = 10.0f;  // one unit per frame
  }
  eng::Vector3 pos() const { return mover->transform().position(); }
};

TEST_F(PathFixture, OnceStopsOnTheLastWaypoint) {
  mover->StartMove();
  // StartMove puts the walker on point 0 at once, before a frame runs, and already targets point
  // 1.
  EXPECT_EQ(pos(), eng::Vector3(0, 0, 0));
  EXPECT_EQ(mover->currentPoint(), 1);
  w.RunFrames(15, kDt);
  EXPECT_EQ(mover->currentPoint(), 2);
  EXPECT_TRUE(mover->moving());
  w.RunFrames(10, kDt);
  EXPECT_FALSE(mover->moving());
  EXPECT_TRUE(mover->finished());
  EXPECT_EQ(pos(), eng::Vector3(10, 0, 10));
}

TEST_F(PathFixture, LoopWalksBackToTheFirstWaypoint) {
  mover->loopType = eng::PathLoop::Loop;
  mover->StartMove();
  w.RunFrames(21, kDt);  // both legs done, heading home
  EXPECT_EQ(mover->currentPoint(), 0);
  EXPECT_TRUE(mover->moving());
  // 41 units in all, less a loop of 34.1, leaves about 6.9 on the first leg again, so the target
  // is point 1.
  w.RunFrames(20, kDt);  // the closing leg is the diagonal, about 14.1 long
  EXPECT_EQ(mover->currentPoint(), 1);
  EXPECT_FALSE(mover->finished());
}

TEST_F(PathFixture, PauseHoldsAndResumeCarriesOn) {
  mover->StartMove();
  w.RunFrames(3, kDt);
  mover->Pause();
  const eng::Vector3 held = pos();
  w.RunFrames(5, kDt);
  EXPECT_EQ(pos(), held);
  mover->Resume();
  w.RunFrames(2, kDt);
  EXPECT_NEAR(pos().x, held.x + 2.0f, 1e-4f);
}

TEST_F(PathFixture, StopEndsTheWalkAndStartBeginsAgain) {
  mover->StartMove();
  w.RunFrames(5, kDt);
  mover->Stop();
  w.RunFrames(5, kDt);
  EXPECT_NEAR(pos().x, 5.0f, 1e-4f);
  mover->StartMove();
  EXPECT_EQ(pos(), eng::Vector3(0, 0, 0));
  EXPECT_TRUE(mover->moving());
}

TEST_F(PathFixture, PathChildrenStartOnLoadAndSpeedChange) {
  auto& path = w.CreateObject("path");
  for (float x : {2.0f, 4.0f}) w.CreateObject("wp", &path.transform()).transform().setPosition({x, 0, 0});
  mover->SetPath(&path.transform());
  mover->startOnLoad = true;
  mover->moveToPath = true;  // walks from the origin to (2,0,0) first
  w.RunFrame(kDt);           // Start runs, then the first Update
  EXPECT_NEAR(pos().x, 1.0f, 1e-4f);
  // At 3 units per frame the mover goes from x = 1 to 4, passing the waypoint at 2 within that one
  // frame.
  mover->ChangeSpeed(30.0f);
  w.RunFrame(kDt);
  EXPECT_NEAR(pos().x, 4.0f, 1e-4f);
  EXPECT_TRUE(mover->finished());
}

TEST_F(PathFixture, SwitchedOffMoverHoldsItsPlace) {
  mover->StartMove();
  w.RunFrames(2, kDt);
  // The four frames spent switched off are not caught up later: x goes from 2 to 3.
  mover->setEnabled(false);
  w.RunFrames(4, kDt);
  EXPECT_NEAR(pos().x, 2.0f, 1e-4f);
  mover->setEnabled(true);
  w.RunFrame(kDt);
  EXPECT_NEAR(pos().x, 3.0f, 1e-4f);
}

TEST_F(PathFixture, NoWaypointsStaysStill) {
  mover->points.clear();
  // Away from the origin, so a jump to zero would show.
  mover->transform().setPosition({1, 2, 3});
  mover->StartMove();
  w.RunFrames(3, kDt);
  EXPECT_FALSE(mover->moving());
  EXPECT_EQ(mover->currentPoint(), -1);
  EXPECT_EQ(pos(), eng::Vector3(1, 2, 3));
}

}  // namespace
