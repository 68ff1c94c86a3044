#pragma once
// Rijndael-256 (256-bit block, 256-bit key) in CBC mode with PKCS#7 padding
// to 32-byte blocks.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng::crypto {

// Key and IV must be 32 bytes each, otherwise std::invalid_argument is thrown.
// The result is always a positive multiple of 32 bytes (a full pad block is
// added when the plain text is already block-aligned).
std::vector<uint8_t> Rijndael256CbcEncrypt(std::span<const uint8_t> key,
                                           std::span<const uint8_t> iv,
                                           std::span<const uint8_t> plaintext);

// nullopt when the cipher text is not a positive multiple of 32 bytes or the
// padding is malformed (last byte 1..32, every pad byte equal to it). A wrong
// key or IV usually shows up as bad padding, but not always.
std::optional<std::vector<uint8_t>> Rijndael256CbcDecrypt(std::span<const uint8_t> key,
                                                          std::span<const uint8_t> iv,
                                                          std::span<const uint8_t> ciphertext);

}  // namespace eng::crypto
