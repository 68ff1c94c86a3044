#pragma once
// PNG decoding into 8-bit RGBA pixels.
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

// nullopt unless the bytes are a complete PNG no larger than kMaxImageSide
// on either side.
std::optional<DecodedImage> DecodePng(std::span<const uint8_t> bytes);

}  // namespace eng
