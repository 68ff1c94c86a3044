/*
 * Compares Pbkdf2HmacSha1 with known outputs as hex text and checks that an iteration count of
 * zero throws.
 */
#include "engine/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "CryptoTestHelpers.h"

namespace {

using eng::crypto::Pbkdf2HmacSha1;

using crypto_test::Bytes;
using crypto_test::Hex;

// RFC 6070 vectors.
TEST(Pbkdf2HmacSha1, KnownVectors) {
  struct Case {
    std::string password;
    std::string salt;
    int iterations;
    size_t length;
    const char* expected;
  };
  // The 25-byte row needs more than one 20-byte SHA-1 output, so it covers joining and cutting
  // blocks. In the last row the explicit lengths 9 and 5 keep the zero byte inside the strings;
  // without them each string would end there.
  const Case cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
       "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Hex(Pbkdf2HmacSha1(c.password, Bytes(c.salt), c.iterations, c.length)), c.expected)
        << c.password << " / " << c.iterations;
}

TEST(Pbkdf2HmacSha1, RejectsNonPositiveIterations) {
  EXPECT_THROW(Pbkdf2HmacSha1("password", Bytes("salt"), 0, 20), std::invalid_argument);
}

}  // namespace
