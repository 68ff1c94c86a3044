#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

struct AnimationTest : ::testing::Test {
  eng::World world;
  eng::GameObject& door = world.CreateObject("door");
  eng::Animation* anim = nullptr;
  void SetUp() override {
    door.SetActive(false);
    anim = door.AddComponent<eng::Animation>();
    anim->AddClip("open", 1.0f);
    anim->AddClip(eng::AnimationClip{"spin", 0.0f});
  }
};

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyOnEnable) {
  EXPECT_EQ(anim->clip, "open");
  door.SetActive(true);
  EXPECT_TRUE(anim->IsPlaying("open"));
  EXPECT_TRUE(anim->isPlaying());
}

TEST_F(AnimationTest, ClipWithLengthEndsAtItsSpeed) {
  anim->playAutomatically = false;
  door.SetActive(true);
  (*anim)["open"].speed = 2.0f;
  ASSERT_TRUE(anim->Play("open"));
  world.RunFor(0.4, 0.1f);
  EXPECT_TRUE(anim->IsPlaying("open"));
  world.RunFor(0.2, 0.1f);
  EXPECT_FALSE(anim->IsPlaying("open"));
}

TEST_F(AnimationTest, OneClipAtATimeUntilStop) {
  door.SetActive(true);
  ASSERT_TRUE(anim->CrossFade("spin", 0.5f));
  EXPECT_FALSE(anim->IsPlaying("open"));
  EXPECT_FLOAT_EQ(anim->lastFadeLength(), 0.5f);
  world.RunFor(10, 0.1f);
  EXPECT_TRUE(anim->IsPlaying("spin"));  // unknown length plays on
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, UnknownClipIsLoggedAndIndexingAddsIt) {
  EXPECT_FALSE(anim->Play("close"));
  EXPECT_TRUE(eng::Log::Contains("no clip close"));
  (*anim)["close"].speed = 0.5f;
  EXPECT_TRUE(anim->HasClip("close"));
  EXPECT_EQ(anim->GetClipCount(), 3);
  EXPECT_FLOAT_EQ((*anim)["close"].speed, 0.5f);
}

}  // namespace
