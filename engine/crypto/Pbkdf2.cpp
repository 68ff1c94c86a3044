/*
 * Turns a password and salt into key bytes through OpenSSL, throwing on bad arguments or a failed
 * derivation instead of returning a partial key.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace eng::crypto {

std::vector<uint8_t> Pbkdf2HmacSha1(std::string_view password, const std::vector<uint8_t>& salt,
                                    int iterations, size_t keyLength) {
  if (iterations < 1) throw std::invalid_argument("Pbkdf2HmacSha1: iterations must be >= 1");
  // OpenSSL takes these lengths as int, so larger ones must be refused before the casts below.
  if (password.size() > INT_MAX || salt.size() > INT_MAX || keyLength > INT_MAX)
    throw std::invalid_argument("Pbkdf2HmacSha1: input too long");
  std::vector<uint8_t> key(keyLength);
  // Comes after the checks, so zero iterations throws even for an empty key.
  if (keyLength == 0) return key;
  const int ok = PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                                        salt.data(), static_cast<int>(salt.size()), iterations,
                                        static_cast<int>(keyLength), key.data());
  if (ok != 1) throw std::runtime_error("Pbkdf2HmacSha1: derivation failed");
  return key;
}

}  // namespace eng::crypto
