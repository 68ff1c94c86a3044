/*
 * Turns text into one Base64 string and back under a password. Encrypt joins salt, IV and cipher
 * text in that order, and Decrypt cuts them apart by the same sizes, so the two must change
 * together. The key is derived anew on each call from the password and the salt carried in the
 * text.
 */
#include "ads/StringCipher.h"

#include <span>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/crypto/Rijndael256Cbc.h"

namespace EncryptStringSample {

namespace {
constexpr size_t kKeySize = 32;
}

std::string StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
  const auto bytes = eng::crypto::Base64Decode(cipherText);
  // With <=, exactly 64 decoded bytes are refused as well: they hold a salt and an IV but no
  // cipher text.
  if (!bytes || bytes->size() <= kSaltSize + kIvSize) return {};
  const std::span<const uint8_t> all(*bytes);
  const std::vector<uint8_t> salt(all.begin(), all.begin() + kSaltSize);
  const auto key = eng::crypto::Pbkdf2HmacSha1(passPhrase, salt, kIterations, kKeySize);
  const auto plain = eng::crypto::Rijndael256CbcDecrypt(key, all.subspan(kSaltSize, kIvSize),
                                                        all.subspan(kSaltSize + kIvSize));
  if (!plain) return {};
  return std::string(plain->begin(), plain->end());
}

std::string StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
  const auto salt = eng::crypto::RandomBytes(kSaltSize);
  const auto iv = eng::crypto::RandomBytes(kIvSize);
  const auto key = eng::crypto::Pbkdf2HmacSha1(passPhrase, salt, kIterations, kKeySize);
  const std::span<const uint8_t> plain(reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size());
  const auto cipher = eng::crypto::Rijndael256CbcEncrypt(key, iv, plain);
  std::vector<uint8_t> out = salt;
  out.insert(out.end(), iv.begin(), iv.end());
  out.insert(out.end(), cipher.begin(), cipher.end());
  return eng::crypto::Base64Encode(out);
}

}  // namespace EncryptStringSample
