/*
 * Decodes PNG bytes with stb_image behind stricter checks. DecodePng tests the signature, walks
 * the chunks and reads the size from the header before it lets the decoder allocate pixels, then
 * copies them into a vector and frees the decoder's buffer.
 */
#include "engine/image/PngImage.h"

#include <algorithm>
#include <array>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// Same limit as kMaxImageSide, enforced inside the decoder too; change them together.
#define STBI_MAX_DIMENSIONS 4096
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "engine/core/Statics.h"

namespace eng {

namespace {
Static<size_t> decodes{size_t{0}};

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The CRC that PNG uses, one table lookup per byte. The table is built on the first call.
uint32_t crc32(const uint8_t* data, size_t n) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xffffffffu;
  for (size_t i = 0; i < n; ++i) c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

uint32_t bigEndian(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Every chunk is whole with a matching CRC, and the last one is IEND
// (the decoder itself skips CRCs and stops early).
bool chunksIntact(std::span<const uint8_t> bytes) {
  size_t at = sizeof kSignature;
  // A chunk takes 12 bytes besides its data: length, type and CRC at 4 each. The subtraction
  // cannot wrap, because the caller has checked for the 8 signature bytes and at never moves past
  // the end.
  while (bytes.size() - at >= 12) {
    const uint32_t length = bigEndian(&bytes[at]);
    if (length > bytes.size() - at - 12) return false;
    const uint8_t* type = &bytes[at + 4];
    // The CRC covers type and data but not the length field, hence length + 4.
    if (crc32(type, length + 4) != bigEndian(type + 4 + length)) return false;
    if (std::memcmp(type, "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  return false;
}
}  // namespace

size_t PngDecodeCount() { return decodes; }

std::optional<DecodedImage> DecodePng(std::span<const uint8_t> bytes, int maxSide) {
  if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
    return std::nullopt;
  // The decoder takes the size as an int, so larger inputs are refused before the casts below.
  if (bytes.size() > static_cast<size_t>(INT32_MAX) || !chunksIntact(bytes)) return std::nullopt;
  maxSide = std::min(maxSide, kMaxImageSide);
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) return std::nullopt;
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return std::nullopt;
  // Counted before decoding, so a picture that passes the checks but fails to decode still counts.
  ++decodes;
  // The final 4 asks for RGBA whatever the file's channels are, which the copy size below relies
  // on.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!pixels) return std::nullopt;
  DecodedImage image;
  image.width = w;
  image.height = h;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(pixels);
  // The load call wrote w and h again, so the limits are tested on those values too.
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return std::nullopt;
  return image;
}

}  // namespace eng
