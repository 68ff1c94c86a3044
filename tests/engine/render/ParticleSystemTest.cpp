/*
 * Follows one ParticleSystem through play, stop, pause and resume, checking its state and play
 * count.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace {

TEST(ParticleSystem, PlaysOnAwakeAndEndsAfterDurationWhenNotLooping) {
  eng::World world;
  auto* fx = world.CreateObject("smoke").AddComponent<eng::ParticleSystem>();
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->playCount(), 1);
  fx->Stop();
  fx->loop = false;
  fx->duration = 1.0f;
  fx->Play();
  fx->Pause();
  // Paused time doesn't count: 5 s pass without ending a 1 s effect.
  world.RunFor(5.0, 0.1f);
  EXPECT_TRUE(fx->isPaused());
  fx->Play();  // resumes
  world.RunFor(0.5, 0.1f);
  EXPECT_TRUE(fx->isPlaying());
  // 0.5 + 0.6 = 1.1 s played, past the duration.
  world.RunFor(0.6, 0.1f);
  EXPECT_TRUE(fx->isStopped());
  EXPECT_EQ(fx->playCount(), 2);
}

}  // namespace
