#pragma once
// The local configuration file's cipher. The file is Base64 text of
// salt (32 bytes) + IV (32 bytes) + Rijndael-256/CBC/PKCS#7 cipher text; the
// key is PBKDF2-HMAC-SHA1(password, salt, 1000 iterations, 32 bytes).
#include <string>
#include <string_view>

namespace EncryptStringSample {

class StringCipher {
 public:
  StringCipher() = delete;

  static constexpr int kIterations = 1000;
  static constexpr size_t kSaltSize = 32;
  static constexpr size_t kIvSize = 32;

  // The plain text, or the empty text when the Base64, the length, the
  // padding or the password is wrong.
  static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);
  // One line of Base64 with a fresh random salt and IV (the writer tool).
  static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
};

}  // namespace EncryptStringSample
