#pragma once
// A 1 x 1 PNG for the picture tests.
#include <cstdint>
#include <vector>

#include "engine/crypto/Base64.h"

namespace image_test {

inline std::vector<uint8_t> OnePixelPng() {
  return *eng::crypto::Base64Decode(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
}

}  // namespace image_test
