/*
 * Checks when a play counts as muted because of the scene's listener, the static volume and pause,
 * or the source's own mute. In the level tests PlayMuted plays the scene's horn and reads the flag
 * from its latest record. Muted plays are still recorded and traced, so it is the flag that tells
 * them apart and not a missing entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace {

// A camera with the scene's listener and a horn, as a level has them.
void Level(eng::World& w) {
  w.CreateObject("MainCamera").AddComponent<eng::AudioListener>();
  auto* horn = w.CreateObject("Horn").AddComponent<eng::AudioSource>();
  horn->clip = {"beep", 1.0f};
  horn->playOnAwake = false;
}

struct AudioListenerTest : ::testing::Test {
  eng::World w;
  eng::GameObject* camera = nullptr;
  void SetUp() override {
    w.SetBuild({"sound", {{"Level1", Level}, {"Level2", Level}}});
    w.LoadSceneNow(0);
    // Looked up once, for the first level; PlayMuted instead finds its horn by name on each call,
    // so it also works after another level has loaded.
    camera = w.Find("MainCamera");
  }
  eng::AudioListener& listener() { return *camera->GetComponent<eng::AudioListener>(); }
  // Plays the horn and tells whether the play was muted.
  bool PlayMuted() {
    auto* horn = w.Find("Horn")->GetComponent<eng::AudioSource>();
    horn->Play();
    // EXPECT lets the function go on after a failure, so emptiness is tested again before back()
    // is used.
    EXPECT_FALSE(horn->plays().empty());
    return !horn->plays().empty() && horn->plays().back().muted;
  }
};

TEST_F(AudioListenerTest, PlaysWhileMutedAreRecordedMuted) {
  struct Case {
    const char* what;
    void (*change)(AudioListenerTest&);
    bool muted;
  };
  // The rows run in order on one world, and a change that mutes is undone by the row after it, so
  // a single cause is at work at a time. The source's own mute is not undone, which is why it has
  // to come last.
  const Case cases[] = {
      {"a live listener hears", [](AudioListenerTest&) {}, false},
      {"listener switched off", [](AudioListenerTest& t) { t.listener().setEnabled(false); }, true},
      {"switched on again", [](AudioListenerTest& t) { t.listener().setEnabled(true); }, false},
      {"camera switched off", [](AudioListenerTest& t) { t.camera->SetActive(false); }, true},
      {"camera back", [](AudioListenerTest& t) { t.camera->SetActive(true); }, false},
      {"paused", [](AudioListenerTest&) { eng::AudioListener::setPause(true); }, true},
      {"unpaused", [](AudioListenerTest&) { eng::AudioListener::setPause(false); }, false},
      {"volume 0", [](AudioListenerTest&) { eng::AudioListener::setVolume(0.0f); }, true},
      {"volume 0.5", [](AudioListenerTest&) { eng::AudioListener::setVolume(0.5f); }, false},
      {"the source's own mute", [](AudioListenerTest& t) {
         t.w.Find("Horn")->GetComponent<eng::AudioSource>()->mute = true;
       }, true},
  };
  for (const Case& c : cases) {
    c.change(*this);
    EXPECT_EQ(PlayMuted(), c.muted) << c.what;
    EXPECT_EQ(w.trace().Texts("audio").back(), c.muted ? "Horn: beep (muted)" : "Horn: beep") << c.what;
  }
}

TEST_F(AudioListenerTest, VolumeAndPauseOutliveTheScene) {
  eng::AudioListener::setVolume(0.25f);
  eng::AudioListener::setPause(true);
  w.RequestLoad("Level2");
  // The load is only requested above; this frame carries it out before the scene name is checked.
  w.RunFrame(0.02f);
  ASSERT_EQ(w.activeSceneName(), "Level2");
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.25f);
  EXPECT_TRUE(eng::AudioListener::pause());
  EXPECT_TRUE(PlayMuted());
  eng::AudioListener::setPause(false);
  EXPECT_FALSE(PlayMuted()) << "the new scene's listener hears";

  // The order matters: 2 leaves the volume at 1, as the last check shows, so the 0 read afterwards
  // means NaN is turned into 0 and not ignored.
  for (float v : {-1.0f, 2.0f, std::nanf("")}) eng::AudioListener::setVolume(v);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.0f);
  eng::AudioListener::setVolume(2.0f);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 1.0f);
}

TEST(AudioListener, AWorldThatNeverHadAListenerHearsEverything) {
  eng::World w;
  auto* horn = w.CreateObject("Horn").AddComponent<eng::AudioSource>();
  horn->clip = {"beep"};
  w.RunFrame(0.02f);
  horn->Play();
  ASSERT_EQ(horn->plays().size(), 1u);
  EXPECT_FALSE(horn->plays()[0].muted);
  EXPECT_TRUE(eng::AudioListener::audible());
}

}  // namespace
