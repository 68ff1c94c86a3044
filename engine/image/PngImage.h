#pragma once
// PNG decoding into 8-bit RGBA pixels.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// Largest side accepted; bigger pictures are refused before decoding.
inline constexpr int kMaxImageSide = 4096;

// nullopt unless the bytes are a complete PNG no larger than maxSide (at
// most kMaxImageSide) on either side. The size is read from the header, so a
// picture that is too large costs no decoding.
std::optional<DecodedImage> DecodePng(std::span<const uint8_t> bytes, int maxSide = kMaxImageSide);

// Pictures decoded since program start (reset with the program statics), so
// a caller can show that it decodes a picture once.
size_t PngDecodeCount();

}  // namespace eng
