/*
 * Checks that DecodePng gives four bytes per pixel for a good picture and no value for damaged,
 * foreign or oversized data.
 */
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
  // The signature and header chunk take 33 bytes, so the cut at 40 leaves the header whole and
  // breaks the chunk after it.
  const std::vector<uint8_t> truncated(png.begin(), png.begin() + 40);
  std::vector<uint8_t> badData = png;
  badData[45] ^= 0xff;  // inside the compressed pixel data
  const std::vector<uint8_t> text = {'<', 'h', 't', 'm', 'l', '>'};
  const std::vector<uint8_t> jpegStart = {0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F'};
  const std::vector<uint8_t>* cases[] = {&truncated, &badData, &text, &jpegStart};
  for (const auto* bytes : cases) EXPECT_FALSE(eng::DecodePng(*bytes));
  EXPECT_FALSE(eng::DecodePng({}));
}

TEST(PngImage, PicturesOverTheSideLimitAreRefusedBeforeDecoding) {
  // A side equal to the limit passes and one more fails. The last two rows show a further limit
  // inside the decoder: 5000 is refused even though the caller allows 8192.
  const struct {
    uint32_t width, height;
    int maxSide;
    bool decoded;
  } cases[] = {{512, 1, 512, true},  {1, 512, 512, true},   {513, 1, 512, false},
               {1, 513, 512, false}, {600, 1, 8192, true}, {5000, 1, 8192, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " max " << c.maxSide);
    const std::string png = image_test::TinyPng(1, 2, 3, c.width, c.height);
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(png.data()), png.size());
    // The counter keeps running across calls, so only the difference counts.
    const size_t before = eng::PngDecodeCount();
    const auto image = eng::DecodePng(bytes, c.maxSide);
    EXPECT_EQ(image.has_value(), c.decoded);
    EXPECT_EQ(eng::PngDecodeCount() - before, c.decoded ? 1u : 0u) << "no decoding when the header is too large";
    if (image) {
      // Widening the first factor makes the whole product a size_t.
      EXPECT_EQ(image->rgba.size(), size_t{c.width} * c.height * 4);
    }
  }
}
