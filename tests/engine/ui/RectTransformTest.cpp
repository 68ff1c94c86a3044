/*
 * Checks screen rectangles computed from anchors, pivot, offset and parent, using one stretched
 * panel and one corner button.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace {

TEST(RectTransform, ScreenRectFromAnchorsPivotAndParent) {
  eng::World world;  // screen 1280 x 720
  eng::GameObject& panel = world.CreateObject("panel");
  auto* panelRect = panel.AddComponent<eng::RectTransform>();
  panelRect->anchorMin = {0, 0};
  panelRect->anchorMax = {1, 1};
  panelRect->sizeDelta = {-80, -20};  // stretched, 40 / 10 px margins
  EXPECT_EQ(panelRect->screenRect(), eng::Rect(40, 10, 1200, 700));

  eng::GameObject& button = world.CreateObject("button", &panel.transform());
  auto* r = button.AddComponent<eng::RectTransform>();
  r->anchorMin = r->anchorMax = {1, 0};  // bottom-right of the panel
  r->pivot = {1, 0};
  r->anchoredPosition = {-10, 10};
  r->sizeDelta = {200, 50};
  // The anchor is the panel's corner (40 + 1200, 10) = (1240, 10). The offset moves the pivot to
  // (1230, 20), and a pivot x of 1 puts the left edge at 1230 - 200 = 1030.
  EXPECT_EQ(r->screenRect(), eng::Rect(1030, 20, 200, 50));

  eng::Vector3 corners[4];
  r->GetWorldCorners(corners);
  // Corners run bottom-left, top-left, top-right, bottom-right.
  EXPECT_EQ(corners[0], eng::Vector3(1030, 20, 0));
  EXPECT_EQ(corners[1], eng::Vector3(1030, 70, 0));
  EXPECT_EQ(corners[2], eng::Vector3(1230, 70, 0));
  EXPECT_EQ(corners[3], eng::Vector3(1230, 20, 0));
  EXPECT_TRUE(r->ContainsScreenPoint({1100, 30}));
}

}  // namespace
