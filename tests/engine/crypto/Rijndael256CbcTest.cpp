/*
 * Checks the CBC functions against libmcrypt and against damaged input. Encryption pads the text
 * to 32-byte blocks; decryption removes the padding and returns an optional that is empty when the
 * length or the padding is wrong. A key or IV of the wrong size is a caller's error and throws
 * instead. Since libmcrypt adds no padding, the tests use it both as a reference, after Pad32, and
 * to build blocks with a chosen bad tail.
 */
#include "engine/crypto/Rijndael256Cbc.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "CryptoTestHelpers.h"

namespace {

using eng::crypto::Rijndael256CbcDecrypt;
using eng::crypto::Rijndael256CbcEncrypt;
using namespace crypto_test;

class Rijndael256CbcTest : public ::testing::Test {
 protected:
  // Must stay declared before key and iv, whose initialisers draw from it in declaration order.
  // The fixed seed repeats the same data on each run.
  std::mt19937 rng{77};
  const std::vector<uint8_t> key = Seeded(rng, 32);
  const std::vector<uint8_t> iv = Seeded(rng, 32);
};

TEST_F(Rijndael256CbcTest, MatchesLibmcryptAndRoundTrips) {
  // Lengths around block edges, including empty and block-aligned texts.
  const size_t lengths[] = {0, 1, 31, 32, 33, 63, 64, 65, 100, 1000};
  for (size_t length : lengths) {
    const std::vector<uint8_t> k = Seeded(rng, 32);
    const std::vector<uint8_t> v = Seeded(rng, 32);
    const std::vector<uint8_t> plain = Seeded(rng, length);
    const std::vector<uint8_t> encrypted = Rijndael256CbcEncrypt(k, v, plain);
    // Padding is added even to full blocks: 31 bytes give 32, but 32 bytes give 64.
    EXPECT_EQ(encrypted.size(), (length / 32 + 1) * 32) << length;
    EXPECT_EQ(encrypted, McryptEncrypt("cbc", k, v, Pad32(plain))) << length;
    EXPECT_EQ(Rijndael256CbcDecrypt(k, v, encrypted), plain) << length;
  }
}

TEST_F(Rijndael256CbcTest, RejectsBadLengths) {
  const std::vector<uint8_t> encrypted = Rijndael256CbcEncrypt(key, iv, Bytes("ad configuration"));
  ASSERT_EQ(encrypted.size(), 32u);
  // These are 0, 31, 16 and 33 bytes long, none of them a positive multiple of 32.
  const std::vector<uint8_t> cases[] = {
      {},
      {encrypted.begin(), encrypted.end() - 1},
      {encrypted.begin(), encrypted.begin() + 16},
      [&] {
        auto longer = encrypted;
        longer.push_back(0);
        return longer;
      }(),
  };
  for (const auto& cipher : cases)
    EXPECT_FALSE(Rijndael256CbcDecrypt(key, iv, cipher).has_value()) << cipher.size();
}

TEST_F(Rijndael256CbcTest, RejectsBadPadding) {
  // Encrypt blocks without our padding so the last block holds a chosen tail.
  auto tailed = [&](std::vector<uint8_t> tail) {
    std::vector<uint8_t> block(32 - tail.size(), 0x41);
    block.insert(block.end(), tail.begin(), tail.end());
    return McryptEncrypt("cbc", key, iv, block);
  };
  // In the last tail the final 0x03 claims the bytes 01 03 03, and the 01 does not match.
  const std::vector<uint8_t> badTails[] = {
      {0x00},              // pad byte zero
      {33},                // longer than a block
      {0xff},
      {0x41, 0x03, 0x03},  // claims three, only two match
      {0x02, 0x01, 0x03, 0x03},
  };
  for (const auto& tail : badTails)
    EXPECT_FALSE(Rijndael256CbcDecrypt(key, iv, tailed(tail)).has_value()) << int(tail.back());

  // A full block of padding is valid and leaves nothing.
  EXPECT_EQ(Rijndael256CbcDecrypt(key, iv, McryptEncrypt("cbc", key, iv, Pad32({}))),
            std::vector<uint8_t>{});
}

TEST_F(Rijndael256CbcTest, TruncatedTextIsRejected) {
  // Text bytes are 'A' (0x41), never valid padding once the pad block is gone.
  const std::vector<uint8_t> plain(90, 0x41);
  // 90 bytes take 6 bytes of padding to reach 96. Without the last block the text ends in 0x41,
  // which would claim 65 bytes of padding.
  const std::vector<uint8_t> encrypted = Rijndael256CbcEncrypt(key, iv, plain);
  ASSERT_EQ(encrypted.size(), 96u);
  const std::vector<uint8_t> truncated(encrypted.begin(), encrypted.end() - 32);
  EXPECT_FALSE(Rijndael256CbcDecrypt(key, iv, truncated).has_value());
}

TEST_F(Rijndael256CbcTest, WrongKeyDoesNotGiveThePlainText) {
  const std::vector<uint8_t> plain = Seeded(rng, 90);
  const std::vector<uint8_t> encrypted = Rijndael256CbcEncrypt(key, iv, plain);
  std::vector<uint8_t> otherKey = key;
  otherKey[0] ^= 1;
  // A wrong key can yield valid padding by chance, so the test accepts either no value or a
  // different text.
  EXPECT_NE(Rijndael256CbcDecrypt(otherKey, iv, encrypted),
            std::optional<std::vector<uint8_t>>(plain));
}

TEST_F(Rijndael256CbcTest, RejectsKeyOrIvOfWrongSize) {
  const std::vector<uint8_t> wrong(16, 1);
  // The block has a valid length, so the exception can only come from the key or the IV.
  const std::vector<uint8_t> block(32, 0);
  EXPECT_THROW(Rijndael256CbcEncrypt(wrong, iv, block), std::invalid_argument);
  EXPECT_THROW(Rijndael256CbcEncrypt(key, wrong, block), std::invalid_argument);
  EXPECT_THROW(Rijndael256CbcDecrypt(wrong, iv, block), std::invalid_argument);
  EXPECT_THROW(Rijndael256CbcDecrypt(key, wrong, block), std::invalid_argument);
}

}  // namespace
