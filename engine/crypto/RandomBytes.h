#pragma once
// Cryptographically strong random bytes (keys, IVs, salts).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::crypto {

// Throws std::runtime_error when the system generator cannot deliver.
std::vector<uint8_t> RandomBytes(size_t n);

}  // namespace eng::crypto
