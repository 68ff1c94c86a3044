/*
 * Runs one counting component in a world for three frames and checks that its Update was called
 * three times.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {
struct Counter : eng::Component {
  ENG_COMPONENT(Counter)
  int updates = 0;
  void Update() override { ++updates; }
};
ENG_NO_OPERATIONS(Counter, eng::Component)
}  // namespace

TEST(Smoke, UpdateRunsEveryFrame) {
  eng::World w;
  auto* c = w.CreateObject("a").AddComponent<Counter>();
  w.RunFrames(3, 1.0f / 60);
  EXPECT_EQ(c->updates, 3);
}
