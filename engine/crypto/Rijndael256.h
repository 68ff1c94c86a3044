#pragma once
// Rijndael block cipher with a 256-bit block and a 256-bit key
// (Nb = 8, Nk = 8, 14 rounds). This is not AES, whose block is 128 bits.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace eng::crypto {

class Rijndael256 {
 public:
  static constexpr size_t kBlockSize = 32;
  static constexpr size_t kKeySize = 32;
  using Block = std::array<uint8_t, kBlockSize>;

  // Throws std::invalid_argument unless the key is exactly 32 bytes.
  explicit Rijndael256(std::span<const uint8_t> key);
  ~Rijndael256();  // wipes the key schedule
  Rijndael256(const Rijndael256&) = delete;
  Rijndael256& operator=(const Rijndael256&) = delete;

  Block EncryptBlock(const Block& plain) const;
  Block DecryptBlock(const Block& cipher) const;

 private:
  static constexpr int kRounds = 14;
  // Round r's key is bytes [32 r, 32 r + 32), laid out like the state.
  std::array<uint8_t, kBlockSize*(kRounds + 1)> roundKeys_{};
};

}  // namespace eng::crypto
