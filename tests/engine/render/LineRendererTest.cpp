/*
 * Checks that LineRenderer takes point indexes only within its position count, and that the count
 * follows what is assigned.
 */
#include <gtest/gtest.h>

#include "engine/core/MissingReference.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

namespace {

TEST(LineRenderer, PointsAreBoundedByTheCount) {
  eng::World world;
  auto* line = world.CreateObject("laser").AddComponent<eng::LineRenderer>();
  line->setPositionCount(2);
  line->SetPosition(1, {1, 2, 3});
  EXPECT_EQ(line->GetPosition(1), eng::Vector3(1, 2, 3));
  EXPECT_EQ(line->GetPosition(0), eng::Vector3::zero());
  // With a count of 2 the valid indexes are 0 and 1, so 2 is the first one past the end.
  for (int bad : {-1, 2, 100}) {
    EXPECT_THROW(line->SetPosition(bad, {}), eng::MissingReference) << bad;
    EXPECT_THROW(line->GetPosition(bad), eng::MissingReference) << bad;
  }
  line->SetPositions({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
  EXPECT_EQ(line->positionCount(), 3);
  // A negative count becomes zero.
  line->setPositionCount(-4);
  EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
