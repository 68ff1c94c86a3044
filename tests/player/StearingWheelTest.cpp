/*
 * Drags a pointer round an on-screen steering wheel and checks the wheel's own angle and the
 * steering value it publishes, a hundredth of that angle. The scene is the driving level with the
 * wheel added. Pointer events go straight to the wheel's event trigger and act at once; frames
 * matter for the set-up and for the return after the wheel is let go.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "player/StearingWheel.h"
#include "tests/player/DrivingLevel.h"

namespace {

// The wheel image: 200 x 200 pixels at the middle of the screen (centre 640, 360).
struct WheelLevel : DrivingLevel {
  StearingWheel* wheel = nullptr;
  eng::EventTrigger* events = nullptr;
  void SetUp() override {
    // Has to be set before Load, which builds the level with it.
    extra = [this](eng::World& w) {
      eng::GameObject& image = w.CreateObject("Wheel");
      image.AddComponent<eng::RectTransform>()->sizeDelta = {200.0f, 200.0f};
      wheel = w.CreateObject("Drivingpanel").AddComponent<StearingWheel>();
      wheel->UI_Element = &image;
    };
    Load();
    // The image is given no event trigger above. The wheel has set one up after its first frame,
    // so events can be fetched only then.
    Frames(1);
    events = wheel->UI_Element->GetComponent<eng::EventTrigger>();
  }
  void Send(eng::EventTriggerType type, eng::Vector2 p) {
    eng::PointerEventData d;
    d.position = p;
    events->Send(type, d);
  }
};

}  // namespace

TEST_F(WheelLevel, DraggingRoundTurnsTheWheelUpToItsLimitAndItReturnsInOneSecond) {
  ASSERT_NE(events, nullptr);
  Send(eng::EventTriggerType::PointerDown, {640.0f, 460.0f});
  EXPECT_TRUE(wheel->wheelBeingHeld);
  struct Row {
    eng::Vector2 to;
    float published, angle;
  };
  // Clockwise round the centre: right of it the angle from up grows, left of
  // it it shrinks.
  for (Row r : {Row{{740.0f, 360.0f}, 0.9f, 90.0f}, Row{{740.0f, 260.0f}, 1.35f, 135.0f},
                Row{{540.0f, 260.0f}, 1.35f, 135.0f}, Row{{540.0f, 360.0f}, 1.8f, 180.0f},
                Row{{540.0f, 460.0f}, 2.25f, 200.0f}}) {
    // Only the change since the last drag is added: 135 on the right to 135 on the left adds
    // nothing, then 135 to 90 adds 45 and gives 180. The last drag reaches 225, where the wheel
    // stops at 200 but the published value still reads 2.25.
    Send(eng::EventTriggerType::Drag, r.to);
    EXPECT_NEAR(Controlshorizontal::SteeringEular, r.published, 1e-3f);
    EXPECT_NEAR(steering->Steeringtemp, r.published, 1e-3f);
    EXPECT_NEAR(wheel->wheelAngle, r.angle, 1e-3f);
  }
  Send(eng::EventTriggerType::PointerUp, {540.0f, 460.0f});
  EXPECT_FALSE(wheel->wheelBeingHeld);
  // Letting go publishes the limited angle: 200 / 100.
  EXPECT_NEAR(Controlshorizontal::SteeringEular, 2.0f, 1e-3f);
  // Half a second takes away half of 200. Clockwise is negative about Z, so 100 degrees read as
  // 360 - 100 = 260.
  Frames(25);
  EXPECT_NEAR(wheel->wheelAngle, 100.0f, 1e-2f);
  EXPECT_NEAR(Controlshorizontal::SteeringEular, 1.0f, 1e-3f);
  EXPECT_NEAR(wheel->UI_Element->transform().localRotation().eulerAngles().z, 260.0f, 0.05f);
  Frames(25);
  EXPECT_NEAR(wheel->wheelAngle, 0.0f, 1e-2f);
  // One more frame clears the rounding remainder, after which both values are exactly 0.
  Frames(1);
  EXPECT_EQ(wheel->wheelAngle, 0.0f);
  EXPECT_EQ(Controlshorizontal::SteeringEular, 0.0f);
}

TEST_F(WheelLevel, ADragNearTheCentreOnlyMovesTheReferenceSoLeavingItCausesNoJump) {
  Send(eng::EventTriggerType::PointerDown, {640.0f, 460.0f});
  // Only 10 pixels from the centre, so the 90 degrees become the new reference and are not added.
  // The next two drags then add 90 - 90 = 0 and 135 - 90 = 45.
  Send(eng::EventTriggerType::Drag, {650.0f, 360.0f});
  EXPECT_EQ(wheel->wheelAngle, 0.0f);
  EXPECT_NEAR(wheel->wheelPrevAngle, 90.0f, 1e-3f);
  Send(eng::EventTriggerType::Drag, {740.0f, 360.0f});
  EXPECT_NEAR(wheel->wheelAngle, 0.0f, 1e-3f);
  Send(eng::EventTriggerType::Drag, {740.0f, 260.0f});
  EXPECT_NEAR(wheel->wheelAngle, 45.0f, 1e-3f);
  Frames(10);  // held: no return
  EXPECT_NEAR(wheel->wheelAngle, 45.0f, 1e-3f);
}
