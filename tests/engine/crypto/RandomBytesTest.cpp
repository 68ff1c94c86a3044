/*
 * Checks that random bytes come in the requested length, zero included, and that two draws differ.
 */
#include "engine/crypto/RandomBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomBytes, GivesRequestedLengthAndFreshBytes) {
  EXPECT_TRUE(eng::crypto::RandomBytes(0).empty());
  const auto a = eng::crypto::RandomBytes(32);
  const auto b = eng::crypto::RandomBytes(32);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);  // equal only with probability 2^-256
}

}  // namespace
