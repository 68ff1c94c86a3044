/*
 * Checks what an eng::AudioSource records, traces and reports as playing. A play goes into a
 * bounded record, which keeps the latest entries, and into the world's trace, which counts them
 * all. The fixture's horn starts inactive with playOnAwake off, so a test decides when it is
 * enabled and which plays it makes. Tests that destroy the horn go on with a new source and must
 * not touch the old one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/AllocationCounter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

struct AudioSourceTest : ::testing::Test {
  eng::World world;
  eng::GameObject& horn = world.CreateObject("Horn");
  eng::AudioSource* source = nullptr;
  void SetUp() override {
    horn.SetActive(false);
    source = horn.AddComponent<eng::AudioSource>();
    source->clip = {"beep", 1.0f};
    source->playOnAwake = false;
  }
};

TEST_F(AudioSourceTest, PlaysAreRecordedAndTraced) {
  horn.SetActive(true);
  source->volume = 0.5f;
  source->Play();
  source->PlayOneShot({"crash"}, 0.5f);
  ASSERT_EQ(source->plays().size(), 2u);
  EXPECT_EQ(source->plays()[0].clip, "beep");
  EXPECT_FALSE(source->plays()[0].oneShot);
  EXPECT_EQ(source->plays()[1].clip, "crash");
  EXPECT_TRUE(source->plays()[1].oneShot);
  // The source's volume of 0.5 times the 0.5 given to PlayOneShot.
  EXPECT_FLOAT_EQ(source->plays()[1].volume, 0.25f);
  EXPECT_EQ(world.trace().Texts("audio"),
            (std::vector<std::string>{"Horn: beep", "Horn: crash (one shot)"}));
}

// A gun firing all level long: the source keeps its last plays, each one
// whole (the overwritten slots carry nothing of the old play), and the trace
// hears every shot.
TEST_F(AudioSourceTest, ALongLevelKeepsTheLastPlays) {
  horn.SetActive(true);
  source->volume = 0.5f;
  source->Play();
  // With the beep before them the plays number kPlaysKept + 10, so the beep and the first nine
  // shots are dropped and the front is a shot.
  const size_t shots = eng::AudioSource::kPlaysKept + 9;
  for (size_t i = 0; i < shots; ++i) {
    source->PlayOneShot({"shot"}, 0.5f);
    world.RunFrame(1.0f / 60.0f);
  }
  const auto& plays = source->plays();
  ASSERT_EQ(plays.size(), eng::AudioSource::kPlaysKept);
  EXPECT_EQ(plays.front().clip, "shot");
  EXPECT_TRUE(plays.front().oneShot);
  EXPECT_FLOAT_EQ(plays.front().volume, 0.25f);
  // There is one shot per frame, so the kept plays lie on consecutive frames; a lost or doubled
  // play would change this distance.
  EXPECT_EQ(plays.back().frame - plays.front().frame, eng::AudioSource::kPlaysKept - 1);
  EXPECT_EQ(world.trace().Count("audio"), shots + 1);
}

// A level played again: the new sources play into the room the ended ones
// left, and a cleared record starts over; neither shows an older play.
TEST_F(AudioSourceTest, RecordsStartEmptyInARoomLeftBehindOrCleared) {
  horn.SetActive(true);
  // Fills the record beyond its size with plays that differ from the later wail in clip, one-shot
  // flag, mute and volume (0.5 against 1), so a field left over from them would show.
  for (size_t i = 0; i < eng::AudioSource::kPlaysKept + 3; ++i) source->PlayOneShot({"old"}, 0.5f);
  eng::Destroy(&horn);
  world.RunFrame(1.0f / 60.0f);
  eng::GameObject& siren = world.CreateObject("Siren");
  auto* next = siren.AddComponent<eng::AudioSource>();
  next->playOnAwake = false;
  next->clip = {"wail", 2.0f};
  next->mute = true;
  // Round 0 plays into the room left by the horn, round 1 into the record emptied by ClearPlays;
  // both must look the same.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    next->Play();
    next->PlayOneShot({"blip"});
    ASSERT_EQ(next->plays().size(), 2u);
    EXPECT_EQ(next->plays()[0].clip, "wail");
    EXPECT_FALSE(next->plays()[0].oneShot);
    EXPECT_TRUE(next->plays()[0].muted);
    EXPECT_FLOAT_EQ(next->plays()[0].volume, 1.0f);
    EXPECT_EQ(next->plays()[1].clip, "blip");
    EXPECT_TRUE(next->plays()[1].oneShot);
    std::vector<std::string> clips;
    for (const auto& p : next->plays()) clips.push_back(p.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"wail", "blip"}));
    next->ClearPlays();
    EXPECT_TRUE(next->plays().empty());
  }
}

// A level played again, with clip names past any short string: its new
// sources play into the rooms the last ones left, allocating nothing.
TEST_F(AudioSourceTest, ALevelPlayedAgainPlaysWithoutAllocating) {
  const eng::AudioClip engine{"a-rather-long-engine-loop-clip", 3.0f};
  const eng::AudioClip crash{"a-rather-long-crash-one-shot-clip"};
  auto play = [&](eng::AudioSource& s) {
    s.Play();
    for (int i = 0; i < 5; ++i) s.PlayOneShot(crash);
  };
  horn.SetActive(true);
  source->clip = engine;
  play(*source);
  eng::Destroy(&horn);
  world.RunFrame(1.0f / 60.0f);
  eng::AudioSource& again = *world.CreateObject("Horn").AddComponent<eng::AudioSource>();
  again.playOnAwake = false;
  again.clip = engine;
  // Started after the object exists and its clip is assigned, so only the six plays are measured.
  coretest::AllocationCounter counter;
  play(again);
  EXPECT_EQ(counter.count(), 0u);
  ASSERT_EQ(again.plays().size(), 6u);
  EXPECT_EQ(again.plays().back().clip, crash.name);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEachEnable) {
  source->playOnAwake = true;
  horn.SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->setEnabled(true);
  EXPECT_EQ(source->plays().size(), 2u);
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlay) {
  source->Play();  // object inactive
  horn.SetActive(true);
  source->setEnabled(false);
  source->Play();
  // A refused play leaves neither a record nor a trace entry, unlike a muted one, which leaves
  // both.
  EXPECT_TRUE(source->plays().empty());
  EXPECT_EQ(world.trace().Count("audio"), 0u);
  EXPECT_TRUE(eng::Log::Contains("disabled audio source"));
}

TEST_F(AudioSourceTest, ClipPlaysForItsLengthUnlessLooping) {
  horn.SetActive(true);
  struct Case {
    bool loop;
    float length;
    bool playingAfterTwoSeconds;
  };
  // In each case 2 s pass: the 1 s clip is over, the looping one goes round, and a length of 0
  // sets no end, so that clip plays on.
  for (const Case& c : {Case{false, 1.0f, false}, Case{true, 1.0f, true}, Case{false, 0.0f, true}}) {
    source->loop = c.loop;
    source->clip.length = c.length;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world.RunFor(2.0, 0.1f);
    EXPECT_EQ(source->isPlaying(), c.playingAfterTwoSeconds) << c.loop << " " << c.length;
    // Ends the plays that are still going, so the next case starts from a silent source.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
  }
}

TEST_F(AudioSourceTest, PauseHoldsTheClock) {
  horn.SetActive(true);
  source->Play();
  world.RunFor(0.5, 0.1f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  world.RunFor(5.0, 0.1f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  // Still 0.5 s after 5 s of pause: had the pause counted, the 1 s clip would be over. The
  // tolerance covers the rounding of the added 0.1 s steps.
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

}  // namespace
