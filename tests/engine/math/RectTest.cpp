/*
 * Checks that a Rect made from a corner and a size derives its edges and center, and which edges
 * Contains counts as inside.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(RectTest, EdgesAndContains) {
  const Rect r(10.0f, 20.0f, 30.0f, 40.0f);
  EXPECT_EQ(r.xMin(), 10.0f);
  EXPECT_EQ(r.xMax(), 40.0f);
  EXPECT_EQ(r.yMin(), 20.0f);
  EXPECT_EQ(r.yMax(), 60.0f);
  EXPECT_EQ(r.center(), Vector2(25.0f, 40.0f));
  struct Case {
    Vector2 p;
    bool inside;
  };
  const Case cases[] = {
      {{25.0f, 40.0f}, true},  {{10.0f, 20.0f}, true},   // min corner is inside
      {{40.0f, 40.0f}, false}, {{25.0f, 60.0f}, false},  // max edges are outside
      {{9.9f, 40.0f}, false},  {{25.0f, 19.9f}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
  // A width of -5 spans -5 to 0, yet x = -1 must still count as outside.
  EXPECT_FALSE(Rect(0.0f, 0.0f, -5.0f, 5.0f).Contains({-1.0f, 1.0f}));
}

}  // namespace
}  // namespace eng
