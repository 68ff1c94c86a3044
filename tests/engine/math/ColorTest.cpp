/*
 * Checks that Color::Lerp blends alpha along with the colour channels and limits t to 0..1: clear
 * to red at 0.5 gives alpha 0.5, while 2 gives the end colour.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(ColorTest, LerpBlendsChannelsAndClamps) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 0.5f), Color(0.5f, 0.0f, 0.0f, 0.5f));
  EXPECT_EQ(Color::Lerp(Color::red(), Color::blue(), -1.0f), Color::red());
  EXPECT_EQ(Color::Lerp(Color::red(), Color::blue(), 2.0f), Color::blue());
  EXPECT_NE(Color::green(), Color::yellow());
  EXPECT_EQ(Color(), Color::black());
}

}  // namespace
}  // namespace eng
