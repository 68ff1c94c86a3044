#include "engine/image/PngImage.h"

#include <gtest/gtest.h>

#include "engine/image/SamplePng.h"

TEST(PngImage, DecodesToRgba) {
  const auto image = eng::DecodePng(image_test::OnePixelPng());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1);
  EXPECT_EQ(image->height, 1);
  EXPECT_EQ(image->rgba.size(), 4u);
}

TEST(PngImage, RefusesWhatIsNotACompletePng) {
  const auto png = image_test::OnePixelPng();
  const std::vector<uint8_t> truncated(png.begin(), png.begin() + 40);
  std::vector<uint8_t> badData = png;
  badData[45] ^= 0xff;  // inside the compressed pixel data
  const std::vector<uint8_t> text = {'<', 'h', 't', 'm', 'l', '>'};
  const std::vector<uint8_t> jpegStart = {0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F'};
  const std::vector<uint8_t>* cases[] = {&truncated, &badData, &text, &jpegStart};
  for (const auto* bytes : cases) EXPECT_FALSE(eng::DecodePng(*bytes));
  EXPECT_FALSE(eng::DecodePng({}));
}
