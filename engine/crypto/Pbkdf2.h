#pragma once
// Key derivation from a password (PBKDF2 with HMAC-SHA1, RFC 2898).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng::crypto {

// Derives keyLength bytes. Throws std::invalid_argument when iterations < 1.
std::vector<uint8_t> Pbkdf2HmacSha1(std::string_view password, const std::vector<uint8_t>& salt,
                                    int iterations, size_t keyLength);

}  // namespace eng::crypto
