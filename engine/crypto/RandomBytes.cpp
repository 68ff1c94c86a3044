/*
 * Fills a buffer from OpenSSL's generator piece by piece, throwing if any piece fails.
 */
#include "engine/crypto/RandomBytes.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace eng::crypto {

std::vector<uint8_t> RandomBytes(size_t n) {
  std::vector<uint8_t> out(n);
  for (size_t done = 0; done < n;) {
    // RAND_bytes takes an int count, so requests above INT_MAX need several calls.
    const size_t step = std::min<size_t>(n - done, INT_MAX);
    if (RAND_bytes(out.data() + done, static_cast<int>(step)) != 1)
      throw std::runtime_error("RandomBytes: generator failed");
    done += step;
  }
  return out;
}

}  // namespace eng::crypto
