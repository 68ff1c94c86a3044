/*
 * Checks that image fill and scrollbar values are held to 0..1, and that a slider clamps to its
 * own range before telling its listeners. The recorder component receives the value through a
 * by-name binding, while a lambda counts the calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace {

struct Recorder : eng::Component {
  ENG_COMPONENT(Recorder)
  float last = -1.0f;
  void Set(float v) { last = v; }
};
const eng::ClassInfo& Recorder::StaticClass() {
  static const eng::ClassInfo info("Recorder", {eng::Op("Set", &Recorder::Set)}, &eng::Component::StaticClass());
  return info;
}

TEST(ValueControls, ImageFillAndScrollbarValueAreClamped) {
  eng::World world;
  eng::GameObject& o = world.CreateObject("hud");
  auto* image = o.AddComponent<eng::Image>();
  auto* bar = o.AddComponent<eng::Scrollbar>();
  struct Case {
    float in, out;
  };
  // NaN gets its own row because it compares false with both bounds, so a clamp made of plain
  // comparisons could let it through.
  for (const Case& c : {Case{0.25f, 0.25f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}, Case{1.0f, 1.0f},
                        Case{NAN, 0.0f}}) {
    image->setFillAmount(c.in);
    bar->setValue(c.in);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.out) << c.in;
    EXPECT_FLOAT_EQ(bar->value(), c.out) << c.in;
  }
}

TEST(ValueControls, ChangesReachListenersWithTheValue) {
  eng::World world;
  eng::GameObject& o = world.CreateObject("options");
  auto* slider = o.AddComponent<eng::Slider>();
  auto* rec = o.AddComponent<Recorder>();
  slider->minValue = 0.0f;
  slider->maxValue = 10.0f;
  slider->onValueChanged.AddListener(rec, "Set");  // gets the slider's value
  int calls = 0;
  slider->onValueChanged.AddListener([&](float) { ++calls; });
  // 12 is held to 10 before the listeners run, so setting 10 next is no change and the count stays
  // at 1.
  slider->setValue(12.0f);
  EXPECT_FLOAT_EQ(rec->last, 10.0f);
  slider->setValue(10.0f);  // no change
  EXPECT_EQ(calls, 1);
  // Halfway between 0 and 10 gives 5.
  slider->setNormalizedValue(0.5f);
  EXPECT_FLOAT_EQ(rec->last, 5.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
}

}  // namespace
