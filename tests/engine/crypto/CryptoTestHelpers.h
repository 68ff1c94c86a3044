#pragma once
// Small helpers shared by the crypto tests: hex/text to bytes, seeded random
// bytes, and libmcrypt's "rijndael-256" as an independent reference.
#include <mcrypt.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace crypto_test {

inline std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

inline std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

inline std::vector<uint8_t> Counting(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i);
  return v;
}

inline std::vector<uint8_t> Seeded(std::mt19937& rng, size_t n) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(byte(rng));
  return v;
}

// Encrypts with libmcrypt in the given mode ("ecb" or "cbc"). libmcrypt does
// no padding, so `data` must already be a multiple of 32 bytes.
inline std::vector<uint8_t> McryptEncrypt(const char* mode, std::vector<uint8_t> key,
                                          std::vector<uint8_t> iv, std::vector<uint8_t> data) {
  MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr,
                                 const_cast<char*>(mode), nullptr);
  if (td == MCRYPT_FAILED) throw std::runtime_error("libmcrypt has no rijndael-256");
  if (mcrypt_generic_init(td, key.data(), static_cast<int>(key.size()),
                          iv.empty() ? nullptr : iv.data()) < 0) {
    mcrypt_module_close(td);
    throw std::runtime_error("libmcrypt init failed");
  }
  mcrypt_generic(td, data.data(), static_cast<int>(data.size()));
  mcrypt_generic_deinit(td);
  mcrypt_module_close(td);
  return data;
}

// PKCS#7 padding to 32-byte blocks, done by hand for libmcrypt.
inline std::vector<uint8_t> Pad32(std::vector<uint8_t> data) {
  const size_t pad = 32 - data.size() % 32;
  data.insert(data.end(), pad, static_cast<uint8_t>(pad));
  return data;
}

}  // namespace crypto_test
