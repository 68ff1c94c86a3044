/*
 * Encrypts and decrypts whole messages by chaining 32-byte blocks. Both directions build the
 * cipher from the key and load the IV into a chain block, which then carries the previous cipher
 * block forward. Encryption pads a copy of the input and overwrites it block by block; decryption
 * fills a new buffer, then checks and strips the padding.
 */
#include "engine/crypto/Rijndael256Cbc.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <stdexcept>

#include "engine/crypto/Rijndael256.h"

namespace eng::crypto {
namespace {

constexpr size_t kBlock = Rijndael256::kBlockSize;
using Block = Rijndael256::Block;

Block StartingVector(std::span<const uint8_t> iv) {
  if (iv.size() != kBlock) throw std::invalid_argument("Rijndael256 CBC: IV must be 32 bytes");
  Block chain;
  std::copy(iv.begin(), iv.end(), chain.begin());
  return chain;
}

}  // namespace

std::vector<uint8_t> Rijndael256CbcEncrypt(std::span<const uint8_t> key,
                                           std::span<const uint8_t> iv,
                                           std::span<const uint8_t> plaintext) {
  const Rijndael256 cipher(key);
  Block chain = StartingVector(iv);
  // Ranges from 1 to 32: 40 bytes get 24 more, 32 bytes get 32 more, so the last byte is a pad
  // count in both cases.
  const size_t pad = kBlock - plaintext.size() % kBlock;
  std::vector<uint8_t> out(plaintext.begin(), plaintext.end());
  out.insert(out.end(), pad, static_cast<uint8_t>(pad));
  for (size_t at = 0; at < out.size(); at += kBlock) {
    for (size_t i = 0; i < kBlock; ++i) chain[i] ^= out[at + i];
    chain = cipher.EncryptBlock(chain);
    std::copy(chain.begin(), chain.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return out;
}

std::optional<std::vector<uint8_t>> Rijndael256CbcDecrypt(std::span<const uint8_t> key,
                                                          std::span<const uint8_t> iv,
                                                          std::span<const uint8_t> ciphertext) {
  const Rijndael256 cipher(key);
  Block chain = StartingVector(iv);
  // Runs after the key and IV checks, so a wrong size there throws even for empty cipher text.
  // Past this line out.back() has a byte to read.
  if (ciphertext.empty() || ciphertext.size() % kBlock != 0) return std::nullopt;
  std::vector<uint8_t> out(ciphertext.size());
  for (size_t at = 0; at < ciphertext.size(); at += kBlock) {
    Block in;
    std::copy_n(ciphertext.begin() + static_cast<std::ptrdiff_t>(at), kBlock, in.begin());
    const Block plain = cipher.DecryptBlock(in);
    for (size_t i = 0; i < kBlock; ++i) out[at + i] = plain[i] ^ chain[i];
    // The next block is XORed with this cipher block, not with its plain text.
    chain = in;
  }
  const uint8_t pad = out.back();
  bool good = pad >= 1 && pad <= kBlock;
  // Since pad is at most 32 and out holds at least 32 bytes, the index cannot run below zero.
  for (size_t i = 0; good && i < pad; ++i) good = out[out.size() - 1 - i] == pad;
  if (!good) {
    OPENSSL_cleanse(out.data(), out.size());
    return std::nullopt;
  }
  out.erase(out.end() - pad, out.end());
  return out;
}

}  // namespace eng::crypto
