/*
 * Builds PNG bytes in memory for tests. TinyPng packs filtered rows into a zlib stream with one
 * stored block, then AddChunk wraps the header, pixel and end chunks, using PutBe32 for big-endian
 * numbers and Crc32 for each chunk's checksum.
 */
#pragma once
// PNGs for the picture tests: a 1 x 1 sample, and one-colour RGB pictures of
// any small size built in place (pixels in a single stored deflate block).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"

namespace image_test {

inline std::vector<uint8_t> OnePixelPng() {
  return *eng::crypto::Base64Decode(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
}

inline uint32_t Crc32(const std::string& bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

inline void PutBe32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

inline void AddChunk(std::string& png, const char* type, const std::string& data) {
  PutBe32(png, static_cast<uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so these two are joined first.
  const std::string body = std::string(type, 4) + data;
  png += body;
  PutBe32(png, Crc32(body));
}

inline std::string TinyPng(uint8_t r, uint8_t g, uint8_t b, uint32_t width = 2, uint32_t height = 2) {
  std::string raw;
  for (uint32_t y = 0; y < height; ++y) {
    raw += '\0';  // filter: none
    for (uint32_t x = 0; x < width; ++x) raw += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)};
  }
  // The stored block's length field has 16 bits, so height * (1 + 3 * width) must not exceed
  // 65535; the default 2 x 2 gives 14.
  const auto len = static_cast<uint16_t>(raw.size());
  std::string z = {'\x78', '\x01', '\x01', static_cast<char>(len & 0xFF), static_cast<char>(len >> 8),
                   static_cast<char>(~len & 0xFF), static_cast<char>((~len >> 8) & 0xFF)};
  z += raw;
  // Adler-32 of the uncompressed rows, filter bytes included, which ends the zlib stream.
  uint32_t a = 1, s = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    s = (s + a) % 65521;
  }
  PutBe32(z, (s << 16) | a);

  std::string ihdr;
  PutBe32(ihdr, width);
  PutBe32(ihdr, height);
  // The explicit length keeps the zero bytes, which would otherwise end the string.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  AddChunk(png, "IHDR", ihdr);
  AddChunk(png, "IDAT", z);
  AddChunk(png, "IEND", "");
  return png;
}


}  // namespace image_test
