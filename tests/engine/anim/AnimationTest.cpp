/*
 * Steps a world by fixed frames and checks which clip an eng::Animation is playing and which
 * operations its clip events call. The fixture's door stays inactive during setup, so a test can
 * change settings before activation starts a clip. The event tests build their own world, where
 * DoorSounds sits on the same object as the animation and writes its calls into one string that
 * shows order, frame and repeats.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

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
  // At speed 2 the first 0.4 s cover 0.8 s of the 1 s clip; the next 0.2 s would bring it to 1.2
  // s, past its end.
  world.RunFor(0.4, 0.1f);
  EXPECT_TRUE(anim->IsPlaying("open"));
  world.RunFor(0.2, 0.1f);
  EXPECT_FALSE(anim->IsPlaying("open"));
}

TEST_F(AnimationTest, OneClipAtATimeUntilStop) {
  door.SetActive(true);
  // The fade length is recorded, but the switch is immediate: "open", started by the activation,
  // no longer counts as playing although no frame has run.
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

// Writes "<operation>@<frame>" for each call an animation event makes.
struct DoorSounds : eng::Component {
  ENG_COMPONENT(DoorSounds)
  std::string heard;
  float creakVolume = 0.0f;
  const char* onCreak = nullptr;  // "stop", or a clip to play
  void note(const char* what) {
    // The counter already stands one past the running frame when an operation is called, so 1 is
    // taken off to make the warm-up frame number 0.
    heard += std::string(heard.empty() ? "" : " ") + what + "@" + std::to_string(eng::Time::frameCount() - 1);
  }
  void Started() { note("Started"); }
  void Creak(float volume) {
    note("Creak");
    creakVolume = volume;
    if (!onCreak) return;
    auto* anim = GetComponent<eng::Animation>();
    if (std::string(onCreak) == "stop")
      anim->Stop();
    else
      anim->Play(onCreak);
  }
  void Opened() { note("Opened"); }
};
const eng::ClassInfo& DoorSounds::StaticClass() {
  // Binds the names that clip events use to member functions; the string in an event must match an
  // entry here to reach DoorSounds.
  static const eng::ClassInfo info("DoorSounds",
                                   {eng::Op("Started", &DoorSounds::Started), eng::Op("Creak", &DoorSounds::Creak),
                                    eng::Op("Opened", &DoorSounds::Opened)},
                                   &eng::Component::StaticClass());
  return info;
}

TEST(AnimationEvents, CallTheObjectsOperationsAtTheirClipTimes) {
  struct Case {
    const char* what;
    bool loop;
    float speed;
    const char* onCreak;
    const char* heard;  // frames of 0.125 s, counted from the Play
  };
  // A frame is 0.125 s, so at speed 1 the event at 0.5 s falls on frame 4 and the one at 1 s on
  // frame 8; speed 2 halves both. When looping, frame 8 is the end of one turn and the start of
  // the next, hence Opened and Started together, in that order.
  const Case cases[] = {
      {"once through", false, 1.0f, nullptr, "Started@1 Creak@4 Opened@8"},
      {"twice as fast", false, 2.0f, nullptr, "Started@1 Creak@2 Opened@4"},
      {"looping, every turn", true, 1.0f, nullptr,
       "Started@1 Creak@4 Opened@8 Started@8 Creak@12 Opened@16 Started@16 Creak@20"},
      {"a call that stops the clip ends its events", false, 1.0f, "stop", "Started@1 Creak@4"},
      {"a clip played by a call starts in the next update", false, 1.0f, "shut", "Started@1 Creak@4 Opened@5"},
  };
  for (const Case& c : cases) {
    eng::World world;
    eng::GameObject& door = world.CreateObject("door");
    auto* anim = door.AddComponent<eng::Animation>();
    auto* sounds = door.AddComponent<DoorSounds>();
    sounds->onCreak = c.onCreak;
    anim->playAutomatically = false;
    eng::AnimationClip open{"open", 1.0f};
    open.events = {{1.0f, "Opened", {}}, {0.5f, "Creak", 2.5f}, {0.0f, "Started", {}}};  // any order
    anim->AddClip(open);
    eng::AnimationClip shut{"shut", 0.5f};
    shut.events = {{0.0f, "Opened", {}}};
    anim->AddClip(shut);
    (*anim)["open"].loop = c.loop;
    (*anim)["open"].speed = c.speed;
    world.RunFrame(0.125f);  // frame 0
    anim->Play("open");
    world.RunFrames(20, 0.125f);
    EXPECT_EQ(sounds->heard, c.heard) << c.what;
    EXPECT_FLOAT_EQ(sounds->creakVolume, 2.5f) << c.what;
  }
}

TEST(AnimationEvents, AnEventNobodyDeclaresIsLogged) {
  eng::World world;
  eng::GameObject& door = world.CreateObject("door");
  auto* anim = door.AddComponent<eng::Animation>();
  eng::AnimationClip open{"open", 1.0f};
  open.events = {{0.25f, "Slam", {}}};
  anim->AddClip(open);
  anim->Play();
  world.RunFrames(4, 0.125f);
  EXPECT_TRUE(eng::Log::Contains("event Slam of clip open has no receiver"));
  // The event time of 0.25 s is reached in the second of the four frames; a single line shows that
  // the miss is reported once and not again on later frames.
  EXPECT_EQ(eng::Log::Lines().size(), 1u);
}

}  // namespace
