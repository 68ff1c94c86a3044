/*
 * Checks the bare 32-byte block cipher against a fixed answer and against libmcrypt in ECB mode,
 * which handles each block on its own and so compares directly with EncryptBlock. Each encrypted
 * block is also decrypted again.
 */
#include "engine/crypto/Rijndael256.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "CryptoTestHelpers.h"

namespace {

using eng::crypto::Rijndael256;
using namespace crypto_test;

// The input must not be longer than a block, because std::copy does not check the target's size.
Rijndael256::Block ToBlock(const std::vector<uint8_t>& v) {
  Rijndael256::Block b{};
  std::copy(v.begin(), v.end(), b.begin());
  return b;
}

std::vector<uint8_t> ToBytes(const Rijndael256::Block& b) { return {b.begin(), b.end()}; }

// Key 00..1f, plain text 00..1f, Nb = Nk = 8. The value agrees with libmcrypt
// below and with this implementation, written independently of it.
TEST(Rijndael256, KnownAnswer) {
  const char* expected = "623d2bd4ca3796dc3d02ecf2f37fb637fd3da58509cebb67ab9265b04db51e7d";
  const std::vector<uint8_t> key = Counting(32);
  const std::vector<uint8_t> plain = Counting(32);
  // The constant is checked against libmcrypt first, so a failure here points at the expected
  // value and one below at the cipher.
  EXPECT_EQ(Hex(McryptEncrypt("ecb", key, {}, plain)), expected);

  const Rijndael256 cipher(key);
  const Rijndael256::Block encrypted = cipher.EncryptBlock(ToBlock(plain));
  EXPECT_EQ(Hex(ToBytes(encrypted)), expected);
  EXPECT_EQ(ToBytes(cipher.DecryptBlock(encrypted)), plain);
}

TEST(Rijndael256, MatchesLibmcryptOnSeededBlocks) {
  std::mt19937 rng(20240611);
  for (int i = 0; i < 50; ++i) {
    const std::vector<uint8_t> key = Seeded(rng, 32);
    const std::vector<uint8_t> plain = Seeded(rng, 32);
    const Rijndael256 cipher(key);
    const Rijndael256::Block encrypted = cipher.EncryptBlock(ToBlock(plain));
    ASSERT_EQ(ToBytes(encrypted), McryptEncrypt("ecb", key, {}, plain)) << "case " << i;
    ASSERT_EQ(ToBytes(cipher.DecryptBlock(encrypted)), plain) << "case " << i;
  }
}

TEST(Rijndael256, RejectsKeysThatAreNot32Bytes) {
  // One length is too short and one is a single byte too long, so neither padding nor cutting the
  // key is allowed.
  EXPECT_THROW(Rijndael256(Counting(16)), std::invalid_argument);
  EXPECT_THROW(Rijndael256(Counting(33)), std::invalid_argument);
}

}  // namespace
