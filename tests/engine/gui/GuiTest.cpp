#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/gui/GUI.h"

namespace {

// Draws a label, a sprite and a 200 x 100 button at the top-left corner.
struct Menu : eng::Component {
  ENG_COMPONENT(Menu)
  int hits = 0;
  int passes = 0;
  void OnGUI() override {
    ++passes;
    eng::GUI::color = eng::Color::red();
    eng::GUI::Label({10, 120, 300, 40}, "Score 5");
    eng::GUI::color = eng::Color::white();
    eng::GUI::DrawTexture({0, 200, 64, 64}, {"coin"});
    if (eng::GUI::Button({0, 0, 200, 100}, "Play")) ++hits;
  }
};
ENG_NO_OPERATIONS(Menu, eng::Component)

struct GuiTest : ::testing::Test {
  eng::World world;
  Menu* menu = world.CreateObject("menu").AddComponent<Menu>();
};

TEST_F(GuiTest, CallsOfTheLatestFrameAreRecorded) {
  world.RunFrame(1 / 60.f);
  world.RunFrame(1 / 60.f);
  const auto calls = eng::GUI::calls();
  ASSERT_EQ(calls.size(), 3u);  // cleared with each frame
  EXPECT_EQ(calls[0].kind, "Label");
  EXPECT_EQ(calls[0].text, "Score 5");
  EXPECT_EQ(calls[0].color, eng::Color::red());
  EXPECT_EQ(calls[1].kind, "DrawTexture");
  EXPECT_EQ(calls[1].text, "coin");
  EXPECT_EQ(calls[2].kind, "Button");
  EXPECT_EQ(calls[2].rect, eng::Rect(0, 0, 200, 100));
  menu->setEnabled(false);
  world.RunFrame(1 / 60.f);
  EXPECT_TRUE(eng::GUI::calls().empty());
}

TEST_F(GuiTest, ButtonHitsOnlyInTheFrameThePointerWentDownInside) {
  struct Case {
    eng::Vector2 pointer;  // y up from the bottom of the 720 px screen
    int hits;
  };
  for (const Case& c : {Case{{50, 680}, 1}, Case{{50, 500}, 0}, Case{{250, 680}, 0}}) {
    menu->hits = 0;
    world.input().QueueTap(c.pointer);
    world.RunFrames(4, 1 / 60.f);  // down, up, then two idle frames
    EXPECT_EQ(menu->hits, c.hits) << c.pointer.x << "," << c.pointer.y;
  }
}

TEST_F(GuiTest, SeveralPassesHitOnce) {
  world.guiPassesPerFrame = 2;
  world.input().QueueTap({50, 680});
  world.RunFrame(1 / 60.f);
  EXPECT_EQ(menu->passes, 2);
  EXPECT_EQ(menu->hits, 1);
  EXPECT_EQ(eng::GUI::calls().size(), 6u);
}

}  // namespace
