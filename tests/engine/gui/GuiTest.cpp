/*
 * Draws through the static eng::GUI calls from OnGUI and checks the list of calls that
 * eng::GUI::calls() gives for the latest frame. Each entry holds the colour, style and matrix in
 * force when its call was made. Taps are queued on the world's input with y running up from the
 * bottom, while GUI rectangles have y running down from the top, so tests convert between the two
 * with the screen height of 720.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/platform/Platform.h"

namespace {

// Draws a label, a sprite and a 200 x 100 button at the top-left corner.
struct Menu : eng::Component {
  ENG_COMPONENT(Menu)
  int hits = 0;
  int passes = 0;
  void OnGUI() override {
    ++passes;
    // The colour is shared state that applies to the calls after it, so it is set back to white
    // before the sprite and the button.
    eng::GUI::color = eng::Color::red();
    eng::GUI::Label({10, 120, 300, 40}, "Score 5");
    eng::GUI::color = eng::Color::white();
    eng::GUI::DrawTexture({0, 200, 64, 64}, {"coin"});
    if (eng::GUI::Button({0, 0, 200, 100}, "Play")) ++hits;
  }
};
ENG_NO_OPERATIONS(Menu, eng::Component)

struct GuiTest : ::testing::Test {
  // Has to be declared before menu, whose initialiser uses it.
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
  // A disabled component gets no OnGUI, yet the list is still cleared, so the old calls do not
  // linger.
  menu->setEnabled(false);
  world.RunFrame(1 / 60.f);
  EXPECT_TRUE(eng::GUI::calls().empty());
}

TEST_F(GuiTest, ButtonHitsOnlyInTheFrameThePointerWentDownInside) {
  struct Case {
    eng::Vector2 pointer;  // y up from the bottom of the 720 px screen
    int hits;
  };
  // y 680 from the bottom is 40 from the top, inside the button's 0 to 100. y 500 becomes 220,
  // below it, and x 250 is beyond its width of 200.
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
  // Two passes record three calls each, although the tap was counted in just one of them.
  EXPECT_EQ(eng::GUI::calls().size(), 6u);
}

// A hint text faded in with a centred, wrapped style, and a crosshair laid
// out from its picture size.
struct Hud : eng::Component {
  ENG_COMPONENT_NO_OPS(Hud, eng::Component)
  eng::GUIStyle style;
  eng::Sprite crosshair{"crosshair", 64, 32};
  void Awake() override {
    style.alignment = eng::TextAnchor::MiddleCenter;
    style.fontSize = 36;
    style.wordWrap = true;
    style.textColor = {1, 1, 1, 0};
  }
  void OnGUI() override {
    // Each pass adds 0.25, so after two frames the recorded alpha is 0.5.
    style.textColor.a += 0.25f;
    eng::GUI::Label({440, 0, 400, 100}, "Press Fly to take off", style);
    const int w = eng::Screen::width(), h = eng::Screen::height();
    eng::GUI::DrawTexture({static_cast<float>(w / 2 - crosshair.width / 2), static_cast<float>(h / 2 - crosshair.height),
                           h / 15.0f, h / 15.0f},
                          crosshair);
  }
};

TEST(Gui, TextStyleAndPictureSizesShapeTheCalls) {
  eng::World world;
  world.CreateObject("hud").AddComponent<Hud>();
  world.RunFrames(2, 1 / 60.f);
  const auto calls = eng::GUI::calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].style.alignment, eng::TextAnchor::MiddleCenter);
  EXPECT_EQ(calls[0].style.fontSize, 36);
  EXPECT_TRUE(calls[0].style.wordWrap);
  EXPECT_FLOAT_EQ(calls[0].style.textColor.a, 0.5f);
  // The picture's 64 x 32 size sets the position: 640 - 32 = 608 and 360 - 32 = 328. The drawn
  // size comes from the screen instead, 720 / 15 = 48.
  EXPECT_EQ(calls[1].rect, eng::Rect(608, 328, 48, 48));
  EXPECT_EQ(calls[1].style.fontSize, 0) << "an unstyled call has the default style";
  EXPECT_FALSE(calls[1].style.wordWrap);
}

// A needle drawn turned about the dial's centre, then the matrix restored;
// its button turns with it.
struct Dial : eng::Component {
  ENG_COMPONENT_NO_OPS(Dial, eng::Component)
  int hits = 0;
  void OnGUI() override {
    // The matrix is shared by later calls, so it is saved here and put back before the label,
    // which must come out unturned.
    const eng::GuiMatrix saved = eng::GUI::matrix;
    eng::GUI::RotateAroundPivot(45.0f, {100, 100});
    // The second turn adds to the first, giving 90 degrees in all.
    eng::GUI::RotateAroundPivot(45.0f, {100, 100});
    eng::GUI::DrawTexture({100, 50, 10, 10}, {"needle"});
    if (eng::GUI::Button({100, 50, 20, 20}, "turned")) ++hits;
    eng::GUI::matrix = saved;
    eng::GUI::Label({0, 0, 50, 20}, "upright");
  }
};

TEST(Gui, DrawingRotatedAboutAPivotIsRecordedAndHitTested) {
  struct Case {
    eng::Vector2 guiPoint;  // y down
    int hits;
  };
  // Turned 90 degrees clockwise about (100, 100), the button covers x 130..150, y 100..120.
  for (const Case& c : {Case{{140, 110}, 1}, Case{{110, 60}, 0}}) {
    eng::World world;
    auto* dial = world.CreateObject("dial").AddComponent<Dial>();
    world.input().QueueTap({c.guiPoint.x, 720 - c.guiPoint.y});
    world.RunFrame(1 / 60.f);
    // The point (110, 60) lies inside the button as written, before turning, so its miss shows
    // that hits are tested against the turned shape.
    EXPECT_EQ(dial->hits, c.hits) << c.guiPoint.x << "," << c.guiPoint.y;
    const auto calls = eng::GUI::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NEAR(calls[0].matrix.angle(), 90.0f, 1e-4f);
    // The corner is 50 above the pivot; a quarter turn clockwise puts it 50 to the right, at (150,
    // 100).
    const eng::Vector2 corner = calls[0].matrix.Apply({100, 50});
    EXPECT_NEAR(corner.x, 150.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 100.0f, 1e-3f);
    const eng::Vector2 pivot = calls[0].matrix.Apply({100, 100});
    EXPECT_NEAR(pivot.x, 100.0f, 1e-3f) << "the pivot stays put";
    EXPECT_NEAR(pivot.y, 100.0f, 1e-3f);
    EXPECT_TRUE(calls[2].matrix.isIdentity());
  }
}

}  // namespace
