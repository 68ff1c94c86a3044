/*
 * Tests the level clock and the parts that run beside it in a mission level: the intro camera and
 * countdown, the typed briefing, the level picture and the fill rings. The clock's table lookup
 * and text format are checked as plain static functions; the rest runs in a simulated world that
 * is stepped frame by frame. Step sizes matter, since many checks sit just before or just after a
 * time limit, and the clock text shows the time left at the start of a frame while the field
 * already holds the time after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ads/AdIDs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/path/PositionTween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleCamera.h"
#include "player/ThirdPersonOrbitCam.h"
#include "scenes/LevelScaffold.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/Healthbar.h"
#include "shell/Missions.h"
#include "shell/SpinnerScript.h"
#include "shell/TimeController.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Mission levels at every index from 2 to count - 1.
eng::Build MissionBuild(int count) {
  // The default count of 16 in Open gives a last index of 15, the first one past the clock table.
  eng::Build b;
  b.scenes.push_back({"Start", [](eng::World&) {}});
  b.scenes.push_back({"MainMenu", [](eng::World&) {}});
  for (int i = 2; i < count; ++i)
    b.scenes.push_back({"Level" + std::to_string(i), [](eng::World& w) { scenes::BuildMissionLevel(w); }});
  return b;
}

struct LevelTest : ::testing::Test {
  eng::World world;
  TimeController* clock = nullptr;

  // May be called more than once in a test. Each call loads the scene again and fetches `clock`
  // anew, because the earlier pointer belongs to the scene that was replaced.
  void Open(int index, int count = 16) {
    ZibAdSdk::AdIDs::_interstitialOnGpEndId = "gp-end";
    world.SetBuild(MissionBuild(count));
    world.LoadSceneNow(index);
    world.RunFrame(kFrame);
    clock = world.FindObjectOfType<TimeController>();
    ASSERT_NE(clock, nullptr);
  }
  std::string ClockShown() { return clock->timeTM->text; }
  eng::VehicleCamera& CamController() { return *world.Find("Main Camera")->GetComponent<eng::VehicleCamera>(); }
  // The camera is cut to `point`: fixed on it, and sitting where it is.
  void ExpectCutTo(const char* point) {
    // Kept as a reference so that its address can be compared: the camera must be fixed on this
    // very transform, not on another one at the same place.
    const eng::Transform& at = world.Find(point)->transform();
    EXPECT_EQ(CamController().cameraMode, eng::VehicleCamera::kFixed);
    EXPECT_EQ(CamController().fixedTarget.get(), &at);
    EXPECT_EQ(world.Find("Main Camera")->transform().position(), at.position());
  }
  bool Shown(const char* name) { return world.Find(name) != nullptr; }
};
}  // namespace

TEST(ClockTable, SecondsByBuildIndexUseTheLastEntryOutsideTheTable) {
  // Index 14 is the last entry, with 1200 seconds. Indices 15, 40 and -1 all fall back to it, and
  // the lookup logs the index it had no time for.
  const std::pair<int, int> cases[] = {{0, 1000}, {1, 500}, {2, 400}, {3, 300}, {10, 300},
                                       {11, 1200}, {14, 1200}, {15, 1200}, {40, 1200}, {-1, 1200}};
  for (auto [index, seconds] : cases) EXPECT_EQ(TimeController::AllowedSeconds(index), seconds) << index;
  EXPECT_TRUE(eng::Log::Contains("no time for build index 15"));
}

TEST(ClockTable, TextKeepsTheThreeDigitMinutes) {
  // Minutes get a 0 in front whatever their length, so 1000 s, which is 16 min 40 s, reads 016:40
  // and 300 s reads 05:00. Fractions of a second are dropped (65.5 gives 01:05), and a time just
  // below zero reads 00:00.
  const std::pair<float, const char*> cases[] = {{1000.0f, "016:40"}, {300.0f, "05:00"}, {65.5f, "01:05"},
                                                 {9.0f, "00:09"},     {10.0f, "00:10"},  {-0.5f, "00:00"}};
  for (auto [t, text] : cases) EXPECT_EQ(TimeController::ClockText(t), text) << t;
}

TEST_F(LevelTest, ClockStartsFromTheTableAndTurnsToAttackModeAfterTenSeconds) {
  Open(3);
  EXPECT_EQ(ClockShown(), "05:00");
  EXPECT_FALSE(TimeController::isAttackMode);
  // With the frame run by Open this makes about 9.92 s, just under the limit of ten; the next 0.2
  // s brings it to about 10.12 s.
  world.RunFor(9.9, 0.1f);
  EXPECT_FALSE(TimeController::isAttackMode);
  world.RunFor(0.2, 0.1f);
  EXPECT_TRUE(TimeController::isAttackMode);
}

TEST_F(LevelTest, AtAnIndexPastTheTableTheClockLogsOnceAndRuns) {
  Open(15);
  // One frame has been taken off the field, but the text was made from the full 1200 s. Made from
  // the reduced value, it would read 019:59.
  EXPECT_FLOAT_EQ(clock->timeToCompleteLevel, 1200.0f - kFrame);
  EXPECT_EQ(ClockShown(), "020:00");
}

TEST_F(LevelTest, PauseButtonStopsTheClockText) {
  Open(4);
  world.RunFor(2.0, 0.1f);
  ASSERT_TRUE(eng::PressButton(world, "btn_Paused"));
  EXPECT_TRUE(TimeController::isGamePaused);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Shown("paused"));
  EXPECT_FALSE(Shown("GameControls"));
  EXPECT_FALSE(Shown("zoomSprite"));
  world.RunFrame(0.1f);  // the text shows the time left at the start of a frame
  // Read after the extra frame, when field and text agree. From here on the time scale of 0 must
  // hold both still for five seconds of frames.
  const float left = clock->timeToCompleteLevel;
  const std::string text = ClockShown();
  world.RunFor(5.0, 0.1f);
  EXPECT_EQ(clock->timeToCompleteLevel, left);
  EXPECT_EQ(ClockShown(), text);
}

TEST_F(LevelTest, TimeUpRunsOnceInTheFirstFrameBelowZero) {
  Open(4);
  // Written directly to save running the whole level: 0.05 - 0.1 = -0.05, so the very next frame
  // is the first below zero.
  clock->timeToCompleteLevel = 0.05f;
  world.RunFrame(0.1f);
  EXPECT_TRUE(TimeController::isTimeOver);
  EXPECT_TRUE(Shown("timesup"));
  EXPECT_FALSE(Shown("Robotpanel"));
  EXPECT_FALSE(Shown("RobotCam"));
  ExpectCutTo("EndCam");
  const size_t requests = world.ads().CallsOf("requestInterstitial").size();
  // Keeps the clock below zero for five more frames. The time-up dialog asks for an interstitial
  // on every call, so an unchanged count shows that the clock did not call it again.
  clock->timeToCompleteLevel = -3.0f;
  world.RunFrames(5, 0.1f);
  EXPECT_EQ(world.ads().CallsOf("requestInterstitial").size(), requests);
}

TEST_F(LevelTest, ClockMainLoadsTheStartUpSceneAndRestartReloads) {
  Open(5);
  // The clock's own button goes to index 0, while Btn_Main in the result dialog goes to the menu
  // at index 1.
  clock->Btn_Main();
  world.RunFrame(kFrame);
  EXPECT_EQ(world.activeSceneIndex(), 0);

  Open(5);
  // Stopped first, so that the scale of 1 after the restart can be told from one that was left
  // alone.
  eng::Time::setTimeScale(0.0f);
  clock->Btn_Restart();
  world.RunFrame(kFrame);
  EXPECT_EQ(world.activeSceneIndex(), 5);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(LevelTest, IntroHoldsTheCameraThenCountsDownAndHandsOverToTheRobot) {
  Open(4);
  EXPECT_TRUE(Shown("missionDia"));
  EXPECT_FALSE(Shown("RobotCam"));
  ExpectCutTo("introcamera");
  // ExpectCutTo compares the camera with the point, wherever that is; this pins the actual place.
  EXPECT_EQ(world.Find("Main Camera")->transform().position(), (eng::Vector3{0, 20, -30}));

  ASSERT_TRUE(eng::PressButton(world, "PlayGamee"));
  EXPECT_FALSE(Shown("playbtn"));
  // The steps are spread over frames: the press hides the skip button, one frame later it is back
  // and the first intro camera's tween is off, and one more frame cuts to the second camera and
  // shows the 3.
  world.RunFrame(kFrame);
  EXPECT_TRUE(Shown("playbtn"));
  EXPECT_FALSE(world.Find("introcamera")->GetComponent<eng::PositionTween>()->enabled());
  world.RunFrame(kFrame);
  ExpectCutTo("introcamera2");
  EXPECT_TRUE(Shown("N3")) << "a frame after the countdown starts";

  // Skipping hands over at once, with no frame in between: the walking figure's animator stops,
  // those of the shadow and the robot run, and the orbit camera gets its play offset.
  ASSERT_TRUE(eng::PressButton(world, "playbtn"));
  EXPECT_FALSE(Shown("playbtn"));
  EXPECT_TRUE(Shown("diamission"));
  EXPECT_FALSE(world.Find("walkonly")->GetComponent<eng::Animator>()->enabled());
  EXPECT_TRUE(world.Find("char_shadow")->GetComponent<eng::Animator>()->enabled());
  EXPECT_TRUE(world.Find("robot")->GetComponent<eng::Animator>()->enabled());
  EXPECT_FLOAT_EQ(world.Find("Main Camera")->GetComponent<ThirdPersonOrbitCam>()->camOffset.z, -2.9f);
}

// The robot missions' countdown has no race to launch, so the skip button
// stays up into play; pressed then, it skips what is switched off by now.
TEST_F(LevelTest, SkipPressedLateSkipsWhatIsSwitchedOffAndStillHandsOver) {
  struct Case {
    const char* what;
    std::function<void(eng::World&)> switchOff;
    bool orbitOffset;  // the main camera is still there to take the offset
  };
  const Case cases[] = {
      {"the robot turned car",
       [](eng::World& w) {
         ASSERT_TRUE(eng::PressButton(w, "Btn_Transform"));
         // Gives the change to car form time to finish, so the robot can no longer be found when
         // the skip button is pressed.
         w.RunFor(5.0, kFrame);
         ASSERT_EQ(w.Find("robot"), nullptr) << "the robot's form is hidden in the car";
       },
       true},
      {"the main camera switched off", [](eng::World& w) { w.Find("Main Camera")->SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(4);
    ASSERT_TRUE(eng::PressButton(world, "PlayGamee"));
    // Six seconds outlast the countdown. Each case opens the level again, so the camera offset
    // starts fresh.
    world.RunFor(6.0, kFrame);
    ASSERT_TRUE(Shown("playbtn")) << "the countdown ran out and the skip button is still up";
    // Fetched before the switch-off, because an object that is switched off cannot be found by
    // name afterwards.
    eng::GameObject* cam = world.Find("Main Camera");
    c.switchOff(world);
    // Leaves just the messages of the button press for the check below.
    eng::Log::Clear();
    ASSERT_TRUE(eng::PressButton(world, "playbtn"));
    EXPECT_FALSE(eng::Log::Contains("missing reference"));
    EXPECT_FALSE(Shown("playbtn"));
    EXPECT_TRUE(Shown("diamission"));
    EXPECT_FALSE(world.Find("walkonly")->GetComponent<eng::Animator>()->enabled());
    EXPECT_TRUE(world.Find("char_shadow")->GetComponent<eng::Animator>()->enabled());
    // Compares two truths: the offset must be set when the camera is there and must not be set
    // when it is switched off.
    EXPECT_EQ(cam->GetComponent<ThirdPersonOrbitCam>()->camOffset.z == -2.9f, c.orbitOffset);
  }
}

TEST_F(LevelTest, BriefingTypesOneCharacterEveryTenthWithAClickEach) {
  Open(6);
  auto* typer = world.FindObjectOfType<Missions>();
  const std::string text = "Destroy and eliminate 4 warships in the sea.";
  ASSERT_EQ(typer->text1(), text);
  auto* shown = world.Find("missionText")->GetComponent<eng::Text>();
  world.RunFor(0.1, 0.1f);
  EXPECT_EQ(shown->text, "D");
  // The text has 44 characters. One was typed above; 44 more ticks type the other 43 and add a
  // closing click, which makes 45 plays in all.
  world.RunFor(0.1 * static_cast<double>(text.size()), 0.1f);
  EXPECT_EQ(shown->text, text);
  EXPECT_TRUE(typer->isMissionTyping);
  auto* audio = world.Find("Briefing")->GetComponent<eng::AudioSource>();
  EXPECT_EQ(audio->plays().size(), text.size() + 1);
  world.RunFor(1.0, 0.1f);
  EXPECT_EQ(audio->plays().size(), text.size() + 1) << "typing stops after the closing click";
}

TEST_F(LevelTest, NoBriefingOutsideItsIndices) {
  // One index on each side of index 6, which has a briefing.
  for (int index : {2, 13}) {
    Open(index);
    EXPECT_TRUE(world.FindObjectOfType<Missions>()->text1().empty());
    EXPECT_FALSE(Shown("missionText"));
  }
}

TEST_F(LevelTest, LevelPictureIsTheBuildIndexLessOne) {
  Open(7);
  EXPECT_EQ(world.Find("LevelNumber")->GetComponent<eng::SpriteRenderer>()->sprite.name.ends_with("levels/6"), true);
}

TEST(FillRings, HealthbarFillsOnceAndSpinnerLoopsAndRestoresTime) {
  eng::World world;
  eng::GameObject& o = world.CreateObject("rings");
  auto* image = o.AddComponent<eng::Image>();
  auto* bar = o.AddComponent<Healthbar>();
  bar->circularSilder = image;
  // The time for one full turn is 1 s. The bar is full after the first second and must still be
  // full after the next, where a looping ring would have started again.
  bar->time = 1.0f;
  world.RunFor(1.0, 0.1f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  world.RunFor(1.0, 0.1f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);

  eng::GameObject& s = world.CreateObject("spinner");
  auto* ring = s.AddComponent<eng::Image>();
  // Stops time before the spinner exists; its first frame must bring the scale back to 1, or the
  // ring would have no scaled time to turn by.
  eng::Time::setTimeScale(0.0f);
  auto* spinner = s.AddComponent<SpinnerScript>();
  spinner->circularSilder = ring;
  spinner->time = 1.0f;
  world.RunFrame(0.25f);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  world.RunFor(0.9, 0.25f);
  EXPECT_LT(ring->fillAmount(), 1.0f) << "the spinner wraps";
}
