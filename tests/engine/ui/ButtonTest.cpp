/*
 * Runs a button in a small world and counts listener calls to pin down when a press is delivered
 * and what a failing listener does to the others. The fixture gives each button test a fresh world
 * whose button already has one counting listener, so listeners added by a test come on top of it.
 * Listeners are bound as lambdas or as a component plus an operation name, and the outcome is read
 * from the counters, the world's trace and the log. The last test puts a toggle through the same
 * press path in a world of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

namespace {

struct Hub : eng::Component {
  ENG_COMPONENT(Hub)
  int opened = 0;
  int level = 0;
  void Open() { ++opened; }
  void SetLevel(int l) { level = l; }
};
// Listeners bound by string find Open and SetLevel through this table, so a method left out of it
// is reported as an unknown operation.
const eng::ClassInfo& Hub::StaticClass() {
  static const eng::ClassInfo info("Hub", {eng::Op("Open", &Hub::Open), eng::Op("SetLevel", &Hub::SetLevel)},
                                   &eng::Component::StaticClass());
  return info;
}

struct ButtonTest : ::testing::Test {
  eng::World world;
  eng::GameObject& object = world.CreateObject("PlayButton");
  // Member order matters: object is initialised from world, and button from object.
  eng::Button* button = object.AddComponent<eng::Button>();
  int clicks = 0;
  void SetUp() override {
    button->onClick.AddListener([this] { ++clicks; });
  }
};

TEST_F(ButtonTest, PressReachesListenersOnlyWhenActiveInteractableAndEnabled) {
  struct Case {
    bool active, interactable, enabled, delivered;
  };
  for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, false},
                        Case{true, false, true, false}, Case{true, true, false, false}}) {
    object.SetActive(c.active);
    button->interactable = c.interactable;
    button->setEnabled(c.enabled);
    clicks = 0;
    // Without clearing, the press recorded by the first row would still be found in the rows that
    // expect none.
    world.trace().Clear();
    EXPECT_EQ(button->Press(), c.delivered);
    EXPECT_EQ(clicks, c.delivered ? 1 : 0);
    EXPECT_EQ(world.trace().Contains("press", "PlayButton"), c.delivered);
  }
}

TEST_F(ButtonTest, ListenersCallOperationsByName) {
  auto* hub = world.CreateObject("hub").AddComponent<Hub>();
  button->onClick.AddListener(hub, "Open");
  // The 4 is stored with the binding and handed to SetLevel when the press comes.
  button->onClick.AddListener(hub, "SetLevel", 4);
  button->onClick.AddListener(hub, "NoSuchThing");
  button->onClick.AddListener([this] { ++clicks; });
  EXPECT_TRUE(button->Press());
  EXPECT_EQ(hub->opened, 1);
  EXPECT_EQ(hub->level, 4);
  EXPECT_EQ(clicks, 2);  // the unknown operation did not stop the rest
  EXPECT_TRUE(eng::Log::Contains("Hub has no operation NoSuchThing"));
}

TEST_F(ButtonTest, ThrowingListenerDoesNotStopTheNext) {
  // Drops the fixture's counter, so a count of 1 can only come from the listener placed after the
  // throwing one.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([] { throw eng::MissingReference("gone"); });
  button->onClick.AddListener([this] { ++clicks; });
  auto* hub = world.CreateObject("hub").AddComponent<Hub>();
  button->onClick.AddListener(hub, "Open");
  eng::Destroy(&hub->gameObject());
  world.RunFrame(1 / 60.f);  // the destroy happens at the end of the frame
  EXPECT_TRUE(button->Press());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(eng::Log::Contains("gone"));
}

TEST_F(ButtonTest, PressButtonFindsTheActiveObjectByName) {
  EXPECT_TRUE(eng::PressButton(world, "PlayButton"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(eng::PressButton(world, "Nobody"));
  // Label exists but has no button, so a matching name alone is not enough.
  world.CreateObject("Label");
  EXPECT_FALSE(eng::PressButton(world, "Label"));
  object.SetActive(false);
  EXPECT_FALSE(eng::PressButton(world, "PlayButton"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, CanvasGroupAboveBlocksPresses) {
  eng::GameObject& panel = world.CreateObject("panel");
  object.transform().SetParent(&panel.transform());
  auto* group = panel.AddComponent<eng::CanvasGroup>();
  // The block comes from the parent's group; the button's own interactable flag is never touched
  // here.
  group->interactable = false;
  EXPECT_FALSE(button->Press());
  group->interactable = true;
  EXPECT_TRUE(button->Press());
}

TEST(Toggle, PressFlipsAndNotifies) {
  eng::World world;
  auto* toggle = world.CreateObject("Sound").AddComponent<eng::Toggle>();
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  // The toggle starts on, so the press turns it off and sends false.
  EXPECT_TRUE(eng::PressButton(world, "Sound"));
  toggle->setIsOn(false);  // unchanged: no call
  toggle->setIsOn(true);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
