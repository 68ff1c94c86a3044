/*
 * Drives the dog and animal choosers, the level lists and the cut-scene, and checks what shows,
 * what is saved and which scene follows. A test sets saved values first, calls Start to load a
 * scene into the fixture's world, then presses buttons or calls the chooser directly. A scene
 * asked for by a button loads in a later frame, so frames are run before the scene name is
 * checked. Some choices live in static members, which carry them from one scene to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdIDs.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "scenes/Builds.h"
#include "shell/HorseSelection.h"
#include "shell/LevelSelection_qx08.h"
#include "shell/SelectCar_qx08.h"
#include "shell/SmallLevelList.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;

struct ScreensTest : ::testing::Test {
  eng::World world;

  void SetUp() override {
    // Two different ids let Interstitials tell which placement asked for an ad.
    ZibAdSdk::AdIDs::_interstitialOnSelectionId = "on-selection";
    ZibAdSdk::AdIDs::_interstitialOnGpEndId = "gp-end";
  }
  // May be called again in one test to load another scene or build into the same world. Values the
  // scene reads while starting must be set before this call, as it also runs the first frame.
  void Start(const char* build, const std::string& scene) {
    world.SetBuild(scenes::MakeBuild(build));
    ASSERT_TRUE(world.LoadSceneNow(world.build().IndexOf(scene))) << scene;
    world.RunFrame(kFrame);
  }
  void Press(const char* name) { ASSERT_TRUE(eng::PressButton(world, name)) << name; }
  void Frame() { world.RunFrame(kFrame); }
  // Relies on Find giving null for an object that is switched off; one that does not exist counts
  // as not shown too.
  bool Shown(const std::string& name) { return world.Find(name) != nullptr; }
  size_t Interstitials(const std::string& unit) {
    size_t n = 0;
    for (const auto& c : world.ads().CallsOf("showInterstitial")) n += c.adUnit == unit;
    return n;
  }
  // The default of -1 tells a key that was never written from a saved 0.
  int Saved(const char* key) { return eng::PlayerPrefs::GetInt(key, -1); }
  // Looked up on each call because Start replaces the scene's objects. The loaded scene must have
  // a chooser, as the result is dereferenced unchecked.
  SelectCar_qx08& Chooser() { return *world.FindObjectOfType<SelectCar_qx08>(); }
};
}  // namespace

TEST_F(ScreensTest, DogChooserStartsOnTheFirstDogAndCreatesTheUnlockKeys) {
  // One dog already unlocked and an old choice: loading resets the choice to 0 but must keep the
  // unlock, while missing unlock keys are created as 0.
  eng::PlayerPrefs::SetInt("BuyDog3", 1);
  eng::PlayerPrefs::SetInt("dogSelection", 2);
  Start("city", "MissionSelection");
  EXPECT_EQ(Saved("dogSelection"), 0);
  EXPECT_EQ(Saved("BuyDog2"), 0);
  EXPECT_EQ(Saved("BuyDog4"), 0);
  EXPECT_EQ(Saved("BuyDog3"), 1);
  EXPECT_TRUE(Shown("Dog1"));
  EXPECT_FALSE(Shown("Dog2"));
  EXPECT_TRUE(Shown("PlayButton"));
  EXPECT_TRUE(Shown("d1btns"));
  // activeSelf reads the button's own switch, whatever its parents do. Shown would not tell here,
  // since dog 3 is not on display.
  EXPECT_TRUE(Chooser().d3slelect->activeSelf());
  EXPECT_FALSE(Chooser().d3buy->activeSelf());
  EXPECT_TRUE(Chooser().d2buy->activeSelf());
  EXPECT_FALSE(Chooser().d2slelect->activeSelf());
}

TEST_F(ScreensTest, DogChooserBrowsesTheRowAndStopsAtItsEnds) {
  Start("city", "MissionSelection");
  // One press and the state expected after it: the counter, which is also the saved choice, and
  // whether each arrow and the play button show.
  struct Step {
    bool right;
    int counter;
    bool left, rightArrow, play;
  };
  // The last step of each direction is a press at the end of the row.
  const Step steps[] = {{true, 1, true, true, false},  {true, 2, true, true, false},  {true, 3, true, false, false},
                        {true, 3, true, false, false}, {false, 2, true, true, false}, {false, 1, true, true, false},
                        {false, 0, false, true, true}, {false, 0, false, true, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << (s.right ? "right to " : "left to ") << s.counter);
    // Switched on before each press, so that its state afterwards tells whether the press had an
    // effect.
    Chooser().selectbtn->SetActive(true);
    // Must be read before the move. The third press goes from 2 to 3 and is a real step; the
    // fourth starts at 3 and is the one at the end.
    const bool atEnd = s.right ? SelectCar_qx08::counter == 3 : SelectCar_qx08::counter == 0;
    s.right ? Chooser().moveRight() : Chooser().moveLeft();
    Frame();
    EXPECT_EQ(int(SelectCar_qx08::counter), s.counter);
    EXPECT_EQ(Saved("dogSelection"), s.counter);
    for (int d = 0; d < 4; ++d) EXPECT_EQ(Shown("Dog" + std::to_string(d + 1)), d == s.counter) << d;
    for (int d = 0; d < 4; ++d) EXPECT_EQ(Shown("d" + std::to_string(d + 1) + "btns"), d == s.counter) << d;
    EXPECT_EQ(Shown("LeftButton"), s.left);
    EXPECT_EQ(Shown("rightButton"), s.rightArrow);
    EXPECT_EQ(Shown("PlayButton"), s.play);
    EXPECT_EQ(Shown("selectbtn"), atEnd) << "a step hides the select button, a press at the end does nothing";
  }
}

TEST_F(ScreensTest, DogUnlockNeedsTheNetworkAndCostsNoCoins) {
  eng::PlayerPrefs::SetInt("TotalCoins", 700);
  Start("city", "MissionSelection");
  world.platform().settings.reachability = eng::NetworkReachability::NotReachable;
  // Called directly because dog 1 is on display. Without a network it opens the dialog, and
  // neither the unlock nor an ad request happens.
  Chooser().Buydog2();
  EXPECT_TRUE(Shown("internetDia"));
  EXPECT_EQ(Saved("BuyDog2"), 0);
  EXPECT_EQ(Interstitials("on-selection"), 0u);
  Press("InternetDiaHide");
  EXPECT_FALSE(Shown("internetDia"));

  world.platform().settings.reachability = eng::NetworkReachability::ViaLocalAreaNetwork;
  // Two steps from dog 1 bring dog 3 on display, which makes its buy button available to press.
  Chooser().moveRight();
  Chooser().moveRight();
  Press("d3buy");
  EXPECT_EQ(Saved("BuyDog3"), 1);
  EXPECT_EQ(Saved("TotalCoins"), 700);
  EXPECT_EQ(Interstitials("on-selection"), 1u);
  EXPECT_TRUE(Shown("d3slelect"));
  EXPECT_FALSE(Shown("d3buy"));
  EXPECT_EQ(int(SelectCar_qx08::buydog3), 0);
}

TEST_F(ScreensTest, DogChooserPlayButtonsRequestAdsAndGoOnToTheNextIndex) {
  Start("city", "MissionSelection");
  // Together these two presses ask for one ad of each unit; the checks do not tell which press
  // asked for which.
  Press("PlayClick");
  Press("GameMode");
  EXPECT_EQ(Interstitials("gp-end"), 1u);
  EXPECT_EQ(Interstitials("on-selection"), 1u);
  Press("PlayButton");
  Frame();
  EXPECT_EQ(Interstitials("gp-end"), 2u);
  EXPECT_EQ(world.activeSceneName(), "LevelSelection") << "city: the level list follows at index 3";

  Start("screens", "MissionSelection");
  Press("PlayButton");
  Frame();
  EXPECT_EQ(world.activeSceneName(), "HorseSelection") << "screens: the animal chooser follows at index 3";
}

TEST_F(ScreensTest, DogDisplayShowsTheSavedDog) {
  // Pairs of saved value and index shown. Values outside 0 to 3 fall back to the first dog, as 7
  // and -1 do.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 0}, {-1, 0}};
  for (auto [saved, shown] : cases) {
    SCOPED_TRACE(saved);
    eng::PlayerPrefs::SetInt("dogSelection", saved);
    Start("dog", "Dog Run2");
    for (int d = 0; d < 4; ++d) EXPECT_EQ(Shown("Dog" + std::to_string(d + 1)), d == shown) << d;
  }
}

TEST_F(ScreensTest, SmallLevelListsClampTheirCounterOpenLevelsAndLoadTheirScenes) {
  // One list: its scene, the key that counts its open levels, the scene its third button loads,
  // the index Back goes to, and whether a locked button is marked by interactable or by being
  // disabled.
  struct Case {
    const char* scene;
    const char* key;
    const char* level3;
    int back;
    bool byInteractable;
  };
  const Case cases[] = {{"MissionFifthSelection", "enemy1", "Enemies3", 2, true},
                        {"CarSceneSelection", "Carpref", "Car3", 1, false},
                        {"MissionTwoSelection", "Truck1", "Truck3", 2, true},
                        {"MissionThreeSelection", "Heli1", "Heli3", 2, true},
                        {"MissionFourSelection", "jet1", "jet3", 2, true},
                        {"HorselevelSelection", "Horse1", "Horse3", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // A level is open only when its button works and its lock is hidden, so a list that updates
    // just one of them fails.
    auto open = [&](int i) {
      auto* b = world.Find("Level" + std::to_string(i))->GetComponent<eng::Button>();
      return (c.byInteractable ? b->interactable : b->enabled()) && !Shown("Level" + std::to_string(i) + "Lock");
    };
    // With no key the list starts at 1, which opens the first level alone.
    eng::PlayerPrefs::DeleteKey(c.key);
    Start("screens", c.scene);
    EXPECT_EQ(Saved(c.key), 1);
    EXPECT_TRUE(open(1));
    EXPECT_FALSE(open(2));
    Press("Back");
    Frame();
    EXPECT_EQ(world.activeSceneIndex(), c.back);

    // 9 is more than the four levels, so the list must save 4 back and open them all.
    eng::PlayerPrefs::SetInt(c.key, 9);
    Start("screens", c.scene);
    EXPECT_EQ(Saved(c.key), 4);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(open(i)) << i;
    Press("Level3");
    // The loading sign shows in the frame of the press; the scene itself changes in the next.
    EXPECT_TRUE(Shown("loading"));
    Frame();
    EXPECT_EQ(world.activeSceneName(), c.level3);
  }
}

// The screens build's group button leads to its level list, whose six
// buttons are open on a fresh store and each opens a small list; the list
// remembers the choice for the cut-scene.
TEST_F(ScreensTest, ScreensGroupButtonLeadsToALevelListOfTheSmallLists) {
  // The order matters: entry i belongs to button i + 1, so CarSceneSelection at index 4 is opened
  // by Level5.
  const char* const lists[] = {"MissionFifthSelection", "MissionTwoSelection", "MissionThreeSelection",
                               "MissionFourSelection",  "CarSceneSelection",   "HorselevelSelection"};
  for (size_t i = 0; i < std::size(lists); ++i) {
    SCOPED_TRACE(lists[i]);
    Start("screens", "MissionSelection");
    Press("Group1");
    // The group button loads its list after a delay, so one frame is not enough here.
    world.RunFor(1.1, kFrame);
    ASSERT_EQ(world.activeSceneName(), "LevelSelection");
    Press(("Level" + std::to_string(i + 1)).c_str());
    Frame();
    EXPECT_EQ(world.activeSceneName(), lists[i]);
    EXPECT_EQ(LevelSelection_qx08::levelLoaded.get(), lists[i]);
  }
  // Its Back goes to the index before it: the cut-scene, on to the menu when
  // no list was chosen yet.
  LevelSelection_qx08::levelLoaded = "";
  Start("screens", "LevelSelection");
  Press("Back");
  Frame();
  EXPECT_EQ(world.activeSceneName(), "AnimationScene");
  world.RunFor(6.0, kFrame);
  EXPECT_EQ(world.activeSceneName(), "MainMenu");
}

TEST_F(ScreensTest, SmallLevelListBackKeyLoadsTheMenuOnlyOnAndroid) {
  for (bool android : {true, false}) {
    SCOPED_TRACE(android);
    world.platform().settings.isAndroid = android;
    Start("screens", "MissionTwoSelection");
    // The key is only queued, and the frames below let the scene read it and carry out a load. Off
    // Android the scene must still be the same afterwards.
    world.input().QueueKeyPress("Escape");
    world.RunFrames(3, kFrame);
    EXPECT_EQ(world.activeSceneIndex(), android ? 1 : world.build().IndexOf("MissionTwoSelection"));
  }
}

TEST_F(ScreensTest, AnimalChooserWrapsSavesEveryStepAndClicksTwiceForAnArrowKey) {
  // A stopped clock left over from before; the chooser has to set it running again.
  eng::Time::setTimeScale(0.0f);
  Start("screens", "HorseSelection");
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_EQ(Saved("SelectedHorse"), 0);
  EXPECT_TRUE(Shown("Animal1"));
  EXPECT_FALSE(Shown("Animal2"));
  // Three animals have indices 0 to 2, so Previous from 0 wraps to 2 and Next from 2 wraps to 0.
  Press("Previous");
  EXPECT_EQ(Saved("SelectedHorse"), 2);
  EXPECT_TRUE(Shown("Animal3"));
  EXPECT_FALSE(Shown("Animal1"));
  Press("Next");
  EXPECT_EQ(Saved("SelectedHorse"), 0);

  // Counted from here, as the trace may already hold sounds. One arrow key adds two audio lines
  // but moves the choice by a single step.
  const size_t clicks = world.trace().Count("audio");
  world.input().QueueKeyPress("RightArrow");
  world.RunFrames(2, kFrame);
  EXPECT_EQ(world.trace().Count("audio"), clicks + 2);
  EXPECT_EQ(Saved("SelectedHorse"), 1);
  world.input().QueueKeyPress("LeftArrow");
  world.RunFrames(2, kFrame);
  EXPECT_EQ(world.trace().Count("audio"), clicks + 4);
  EXPECT_EQ(Saved("SelectedHorse"), 0);

  world.FindObjectOfType<HorseSelection>()->ShowID(3);
  EXPECT_EQ(Saved("SelectedHorse"), 0) << "the list's length wraps to the first";
  Press("Back");
  Frame();
  EXPECT_EQ(world.activeSceneName(), "MissionSelection");
}

TEST_F(ScreensTest, AnimalChoiceGoesOnToTheCutSceneWhichLoadsTheChosenLevel) {
  struct Case {
    const char* chosen;
    const char* loads;
  };
  const Case cases[] = {{"", "MainMenu"}, {"Car2", "Car2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loads);
    LevelSelection_qx08::levelLoaded = c.chosen;
    Start("screens", "HorseSelection");
    // Moves the choice from 0 to 1, so the check of Car_Selected shows that the choice itself was
    // passed on and not a default.
    Press("Next");
    // The world is kept across the cases, so only the two banners added by Select are compared.
    const size_t banners = world.ads().CallsOf("showBanner").size();
    Press("Select");
    EXPECT_EQ(world.ads().CallsOf("showBanner").size(), banners + 2);
    EXPECT_EQ(int(HorseSelection::Car_Selected), 1);
    Frame();
    ASSERT_EQ(world.activeSceneName(), "AnimationScene");
    // The three runs bracket the cut-scene: the camera changes between 3.0 and 3.5 s, and the
    // level loads between 3.5 and 4.5 s.
    world.RunFor(3.0, kFrame);
    EXPECT_TRUE(world.Find("MainCamera")->GetComponent<eng::Camera>()->enabled()) << "the car is on its way";
    EXPECT_FALSE(Shown("ActionCamera"));
    world.RunFor(0.5, kFrame);
    EXPECT_TRUE(Shown("ActionCamera")) << "the car passed its reach point";
    // Just the camera component goes off; the object has to stay on for Find to return it.
    EXPECT_FALSE(world.Find("MainCamera")->GetComponent<eng::Camera>()->enabled());
    EXPECT_EQ(world.activeSceneName(), "AnimationScene");
    world.RunFor(1.0, kFrame);
    EXPECT_EQ(world.activeSceneName(), c.loads);
  }
}

// Scenes are reached by index as well as by name, so their order is part of the behaviour:
// PlayButton at index 2 goes on to 3, and Back from a small list goes to 1 or 2.
TEST(ScreensBuild, Layout) {
  const eng::Build b = scenes::MakeBuild("screens");
  EXPECT_EQ(b.IndexOf("MainMenu"), 1);
  EXPECT_EQ(b.IndexOf("MissionSelection"), 2);
  EXPECT_EQ(b.IndexOf("HorseSelection"), 3);
  EXPECT_EQ(b.IndexOf("AnimationScene"), 4);
  // Every level a small list can name must have a place in the build; a misspelt or unlisted scene
  // shows up here by name.
  for (const SmallLevelListSetup* list : SmallLevelList::AllSetups())
    for (std::string_view level : list->scenes) EXPECT_GE(b.IndexOf(std::string(level)), 0) << level;
}
