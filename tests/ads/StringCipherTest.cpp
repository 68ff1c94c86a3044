/*
 * Checks the text cipher against data made by a separate implementation, against its own output
 * and against damaged input. McryptFile builds the reference as salt, IV and cipher text in one
 * run of bytes, which the tests turn into Base64. The damaged variants are cut or altered from
 * those same bytes, so each differs from a readable file in one respect.
 */
#include "ads/StringCipher.h"

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/CryptoTestHelpers.h"

using EncryptStringSample::StringCipher;
using namespace crypto_test;

namespace {
constexpr const char* kPassword = "Zb9iJ2vIp9Pj5LqY";
const std::string kPlain = "<AdConfig><IDs xmlURL=\"http://127.0.0.1/x.xml\"/></AdConfig>";

// A local file with a fixed salt and IV, enciphered by libmcrypt.
std::vector<uint8_t> McryptFile() {
  // Salt and IV are 32 bytes each, so the cipher text starts at byte 64.
  const auto salt = Counting(32), iv = Bytes("0123456789abcdef0123456789abcdef");
  // The iteration count and key length must match those of StringCipher, or the reference file
  // can't be read.
  const auto key = eng::crypto::Pbkdf2HmacSha1(kPassword, salt, 1000, 32);
  auto file = salt;
  file.insert(file.end(), iv.begin(), iv.end());
  const auto cipher = McryptEncrypt("cbc", key, iv, Pad32(Bytes(kPlain)));
  file.insert(file.end(), cipher.begin(), cipher.end());
  return file;
}
}  // namespace

TEST(StringCipher, ReadsAFileMadeWithLibmcrypt) {
  std::string text = eng::crypto::Base64Encode(McryptFile());
  text.insert(40, "\r\n");  // line breaks are tolerated
  EXPECT_EQ(StringCipher::Decrypt(text, kPassword), kPlain);
}

TEST(StringCipher, RoundTripsWithAFreshSaltAndIv) {
  const std::string a = StringCipher::Encrypt(kPlain, kPassword);
  const std::string b = StringCipher::Encrypt(kPlain, kPassword);
  // Equal texts under one password must still differ once enciphered, yet both must decipher.
  EXPECT_NE(a, b);
  EXPECT_EQ(StringCipher::Decrypt(a, kPassword), kPlain);
  EXPECT_EQ(StringCipher::Decrypt(b, kPassword), kPlain);
  EXPECT_EQ(StringCipher::Decrypt(StringCipher::Encrypt("", kPassword), kPassword), "");
}

TEST(StringCipher, FailuresGiveTheEmptyText) {
  const auto bytes = McryptFile();
  const std::string good = eng::crypto::Base64Encode(bytes);
  auto flippedPad = bytes;
  if (!flippedPad.empty()) flippedPad[flippedPad.size() - 1] ^= 0x5a;  // last block garbles: padding check fails
  auto truncated = bytes;
  // Seven bytes less leaves a length that is no multiple of the 32-byte block.
  truncated.resize(truncated.size() - 7);
  const std::vector<uint8_t> headerOnly(bytes.begin(), bytes.begin() + 64);
  const struct {
    const char* name;
    std::string text;
    std::string password;
  } cases[] = {
      {"bad base64", "not*base64!", kPassword},
      {"wrong password", good, "WrongPassword123"},
      {"bad padding", eng::crypto::Base64Encode(flippedPad), kPassword},
      {"truncated cipher text", eng::crypto::Base64Encode(truncated), kPassword},
      {"salt and iv only", eng::crypto::Base64Encode(headerOnly), kPassword},
      {"empty", "", kPassword},
  };
  // Failures are reported through the empty return value, not by an exception.
  for (const auto& c : cases) EXPECT_EQ(StringCipher::Decrypt(c.text, c.password), "") << c.name;
}
