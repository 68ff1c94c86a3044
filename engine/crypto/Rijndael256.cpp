#include "engine/crypto/Rijndael256.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <stdexcept>

namespace eng::crypto {
namespace {

// The state is 4 rows by 8 columns; byte (row r, column c) sits at r + 4 c.
constexpr int kColumns = 8;
constexpr int kKeyWords = 8;
// How far each row rotates left in ShiftRows when the block has 8 columns.
constexpr int kRowShift[4] = {0, 1, 3, 4};

constexpr uint8_t Xtime(uint8_t a) {
  return static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0x00));
}

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Mul(uint8_t a, uint8_t b) {
  uint8_t r = 0;
  while (b) {
    if (b & 1) r ^= a;
    a = Xtime(a);
    b >>= 1;
  }
  return r;
}

constexpr uint8_t RotateLeft(uint8_t b, int n) {
  return static_cast<uint8_t>((b << n) | (b >> (8 - n)));
}

struct SBoxes {
  std::array<uint8_t, 256> forward{};
  std::array<uint8_t, 256> inverse{};
};

// S-box: multiplicative inverse in GF(2^8) (0 maps to 0), then the affine map
// b ^ rotl(b,1) ^ rotl(b,2) ^ rotl(b,3) ^ rotl(b,4) ^ 0x63.
constexpr SBoxes MakeSBoxes() {
  // Powers of the generator 3 give log/antilog tables for the inverse.
  std::array<uint8_t, 255> power{};
  std::array<uint8_t, 256> log{};
  uint8_t p = 1;
  for (int i = 0; i < 255; ++i) {
    power[i] = p;
    log[p] = static_cast<uint8_t>(i);
    p = Mul(p, 3);
  }
  SBoxes boxes;
  for (int x = 0; x < 256; ++x) {
    const uint8_t inv = x == 0 ? 0 : power[(255 - log[x]) % 255];
    const uint8_t s = inv ^ RotateLeft(inv, 1) ^ RotateLeft(inv, 2) ^ RotateLeft(inv, 3) ^
                      RotateLeft(inv, 4) ^ 0x63;
    boxes.forward[x] = s;
    boxes.inverse[s] = static_cast<uint8_t>(x);
  }
  return boxes;
}

constexpr SBoxes kBoxes = MakeSBoxes();
static_assert(kBoxes.forward[0x00] == 0x63 && kBoxes.forward[0x53] == 0xed);

using Block = Rijndael256::Block;

void SubBytes(Block& s, const std::array<uint8_t, 256>& box) {
  for (auto& b : s) b = box[b];
}

void ShiftRows(Block& s, bool inverse) {
  for (int r = 1; r < 4; ++r) {
    uint8_t row[kColumns];
    for (int c = 0; c < kColumns; ++c) row[c] = s[r + 4 * c];
    for (int c = 0; c < kColumns; ++c) {
      const int from = inverse ? c - kRowShift[r] + kColumns : c + kRowShift[r];
      s[r + 4 * c] = row[from % kColumns];
    }
  }
}

// Each column times the fixed polynomial {m0, m1, m2, m3} (circulant matrix).
void MixColumns(Block& s, const uint8_t (&m)[4]) {
  for (int c = 0; c < kColumns; ++c) {
    uint8_t* col = &s[4 * c];
    const uint8_t a[4] = {col[0], col[1], col[2], col[3]};
    for (int r = 0; r < 4; ++r)
      col[r] = Mul(a[0], m[(4 - r) % 4]) ^ Mul(a[1], m[(5 - r) % 4]) ^ Mul(a[2], m[(6 - r) % 4]) ^
               Mul(a[3], m[(7 - r) % 4]);
  }
}

constexpr uint8_t kMix[4] = {0x02, 0x03, 0x01, 0x01};
constexpr uint8_t kInvMix[4] = {0x0e, 0x0b, 0x0d, 0x09};

void AddRoundKey(Block& s, const uint8_t* roundKey) {
  for (size_t i = 0; i < s.size(); ++i) s[i] ^= roundKey[i];
}

}  // namespace

Rijndael256::Rijndael256(std::span<const uint8_t> key) {
  if (key.size() != kKeySize) throw std::invalid_argument("Rijndael256: key must be 32 bytes");
  // Key expansion for Nk = 8: every word is the one Nk back xor the previous
  // word, which is first rotated, substituted and xored with the round
  // constant at multiples of Nk, and only substituted halfway between.
  uint8_t* w = roundKeys_.data();
  std::copy(key.begin(), key.end(), w);
  uint8_t rcon = 0x01;
  const int words = kColumns * (kRounds + 1);
  for (int i = kKeyWords; i < words; ++i) {
    uint8_t t[4] = {w[4 * i - 4], w[4 * i - 3], w[4 * i - 2], w[4 * i - 1]};
    if (i % kKeyWords == 0) {
      const uint8_t first = t[0];
      t[0] = kBoxes.forward[t[1]] ^ rcon;
      t[1] = kBoxes.forward[t[2]];
      t[2] = kBoxes.forward[t[3]];
      t[3] = kBoxes.forward[first];
      rcon = Xtime(rcon);
    } else if (i % kKeyWords == 4) {
      for (auto& b : t) b = kBoxes.forward[b];
    }
    for (int j = 0; j < 4; ++j) w[4 * i + j] = w[4 * (i - kKeyWords) + j] ^ t[j];
  }
}

Rijndael256::~Rijndael256() { OPENSSL_cleanse(roundKeys_.data(), roundKeys_.size()); }

Rijndael256::Block Rijndael256::EncryptBlock(const Block& plain) const {
  Block s = plain;
  AddRoundKey(s, &roundKeys_[0]);
  for (int round = 1; round <= kRounds; ++round) {
    SubBytes(s, kBoxes.forward);
    ShiftRows(s, false);
    if (round != kRounds) MixColumns(s, kMix);
    AddRoundKey(s, &roundKeys_[kBlockSize * round]);
  }
  return s;
}

Rijndael256::Block Rijndael256::DecryptBlock(const Block& cipher) const {
  Block s = cipher;
  for (int round = kRounds; round >= 1; --round) {
    AddRoundKey(s, &roundKeys_[kBlockSize * round]);
    if (round != kRounds) MixColumns(s, kInvMix);
    ShiftRows(s, true);
    SubBytes(s, kBoxes.inverse);
  }
  AddRoundKey(s, &roundKeys_[0]);
  return s;
}

}  // namespace eng::crypto
