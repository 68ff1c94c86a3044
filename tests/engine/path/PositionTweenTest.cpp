/*
 * Checks a PositionTween that moves an object's local x from 0 to 4 over one second, in
 * quarter-second frames. The first frame after activation adds no time, so in a plain run x is n -
 * 1 after n frames, up to 4.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/path/PositionTween.h"
#include "engine/time/Time.h"

namespace {

constexpr float kDt = 0.25f;

struct TweenFixture : ::testing::Test {
  eng::World w;
  eng::PositionTween* tween = nullptr;
  void SetUp() override {
    auto& o = w.CreateObject("cam");
    // Inactive while the tween is added and set up, so playback waits until a test has made its
    // own settings and activates the object.
    o.SetActive(false);
    tween = o.AddComponent<eng::PositionTween>();
    tween->from = {0, 0, 0};
    tween->to = {4, 0, 0};
    tween->duration = 1.0f;
  }
  float x() const { return tween->transform().localPosition().x; }
};

TEST_F(TweenFixture, FirstFrameShowsFromAndAddsNoTime) {
  tween->gameObject().SetActive(true);
  w.RunFrame(kDt);
  EXPECT_EQ(x(), 0.0f);
  EXPECT_TRUE(tween->playing());
  w.RunFrame(kDt);
  EXPECT_FLOAT_EQ(x(), 1.0f);
  w.RunFrames(3, kDt);  // fifth frame: a full second added
  EXPECT_FLOAT_EQ(x(), 4.0f);
  EXPECT_TRUE(tween->finished());
}

TEST_F(TweenFixture, NoPlayOnEnableStaysPut) {
  tween->playOnEnable = false;
  tween->gameObject().SetActive(true);
  w.RunFrames(3, kDt);
  EXPECT_FALSE(tween->playing());
  EXPECT_EQ(x(), 0.0f);
}

TEST_F(TweenFixture, SwitchedOffHoldsAndResetGoesBackToFrom) {
  tween->gameObject().SetActive(true);
  w.RunFrames(3, kDt);
  tween->setEnabled(false);
  w.RunFrames(4, kDt);
  EXPECT_FLOAT_EQ(x(), 2.0f);
  // Takes effect at once, with the tween still switched off and no frame run.
  tween->ResetToBeginning();
  EXPECT_EQ(x(), 0.0f);
  EXPECT_FLOAT_EQ(tween->factor(), 0.0f);
}

TEST_F(TweenFixture, ScaledTimeZeroFreezesUnlessIgnored) {
  tween->gameObject().SetActive(true);
  w.RunFrame(kDt);
  eng::Time::setTimeScale(0.0f);
  w.RunFrames(2, kDt);
  EXPECT_EQ(x(), 0.0f);
  // The frozen frames added no time, so one unscaled quarter second gives x = 1.
  tween->ignoreTimeScale = true;
  w.RunFrame(kDt);
  EXPECT_FLOAT_EQ(x(), 1.0f);
}

TEST_F(TweenFixture, PingPongComesBack) {
  tween->style = eng::TweenStyle::PingPong;
  tween->gameObject().SetActive(true);
  w.RunFrames(7, kDt);  // 1.5 s in: halfway back
  EXPECT_FLOAT_EQ(x(), 2.0f);
  EXPECT_TRUE(tween->playing());
}

}  // namespace
