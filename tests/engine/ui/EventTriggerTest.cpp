/*
 * Sends pointer events to an event trigger and checks that they reach the listeners of their own
 * type, and that the send reports false once the component is disabled or its object is inactive.
 * Each listener appends one line to a shared list, so the final comparison covers order, payload
 * and the absence of late events.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/EventTrigger.h"

namespace {

TEST(EventTrigger, PointerEventsReachTheirListenersWhileLive) {
  eng::World world;
  eng::GameObject& stick = world.CreateObject("stick");
  auto* trigger = stick.AddComponent<eng::EventTrigger>();
  std::vector<std::string> heard;
  auto listen = [&](eng::EventTriggerType type, const char* name) {
    // The name is captured by value because the parameter is gone by the time an event arrives.
    trigger->trigger(type).AddListener([&heard, name](const eng::PointerEventData& d) {
      heard.push_back(std::string(name) + " " + std::to_string(static_cast<int>(d.position.x)) + " " +
                      std::to_string(d.pointerId));
    });
  };
  listen(eng::EventTriggerType::PointerDown, "down");
  listen(eng::EventTriggerType::Drag, "drag");
  listen(eng::EventTriggerType::PointerUp, "up");

  EXPECT_TRUE(trigger->SendPointerDown({{10, 20}, {}, 1}));
  EXPECT_TRUE(trigger->SendDrag({{15, 20}, {5, 0}, 1}));
  EXPECT_TRUE(trigger->SendPointerUp({{15, 20}, {}, 1}));
  EXPECT_TRUE(trigger->SendPointerClick({}));  // no listeners: delivered to none
  trigger->setEnabled(false);
  EXPECT_FALSE(trigger->SendPointerDown({{1, 1}, {}, 2}));
  trigger->setEnabled(true);
  stick.SetActive(false);
  EXPECT_FALSE(trigger->SendDrag({{1, 1}, {}, 2}));
  EXPECT_EQ(heard, (std::vector<std::string>{"down 10 1", "drag 15 1", "up 15 1"}));
}

}  // namespace
