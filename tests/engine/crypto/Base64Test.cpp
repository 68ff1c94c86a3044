/*
 * Checks Base64 in both directions: encoding gives one unbroken line, and decoding skips line
 * breaks but refuses other foreign characters and wrong padding. Base64Decode returns an optional,
 * so malformed text (no value) differs from text that decodes to zero bytes.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CryptoTestHelpers.h"

namespace {

using eng::crypto::Base64Decode;
using eng::crypto::Base64Encode;

using crypto_test::Bytes;
using crypto_test::Counting;


// Breaks the text into lines of `width` symbols joined by `eol`.
std::string Wrap(const std::string& text, size_t width, const std::string& eol, bool trailing) {
  std::string out;
  for (size_t at = 0; at < text.size(); at += width) {
    // The break goes in front of each line but the first, so the text ends without one unless
    // trailing asks for it.
    if (at) out += eol;
    out += text.substr(at, width);
  }
  if (trailing) out += eol;
  return out;
}

TEST(Base64, Rfc4648Vectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(Bytes(plain)), encoded) << plain;
    EXPECT_EQ(Base64Decode(encoded), Bytes(plain)) << encoded;
  }
}

TEST(Base64, DecodesAcrossLineBreaks) {
  const std::vector<uint8_t> data = Counting(1500);
  const std::string text = Base64Encode(data);
  ASSERT_EQ(text.find('\n'), std::string::npos);
  struct Case {
    size_t width;
    const char* eol;
    bool trailing;
  };
  // Width 5 puts breaks inside the groups of four symbols, and the last row adds a blank line
  // after each symbol, so the decoder has to carry a partial group across breaks.
  const Case cases[] = {
      {64, "\n", true},   {64, "\n", false},  {76, "\r\n", true}, {76, "\r\n", false},
      {5, "\n", false},   {text.size(), "\n", true}, {text.size(), "\n", false},
      {1, "\n\n", true},
  };
  for (const Case& c : cases) {
    const std::string wrapped = Wrap(text, c.width, c.eol, c.trailing);
    EXPECT_EQ(Base64Decode(wrapped), data) << "width " << c.width << " trailing " << c.trailing;
  }
}

TEST(Base64, RejectsMalformedText) {
  const char* cases[] = {
      "Zm9",       // length not a multiple of four
      "Zg",        // padding missing
      "Zm9v!mFy",  // foreign character
      "Zm9v YmFy", // space
      "Zm9v\tYmFy",
      "Zm9v-mFy",
      "Zg==Zg==",  // data after padding
      "Zm=v",
      "Z===",      // too much padding
      "====",
      "Zg==\n=",
      "Zm9vYmFy\xC3\xA9",
  };
  for (const char* text : cases) EXPECT_FALSE(Base64Decode(text).has_value()) << text;
}

TEST(Base64, EmptyAndBlankTextDecodeToNothing) {
  EXPECT_EQ(Base64Decode(""), std::vector<uint8_t>{});
  // The comparison holds only if a value is present, so blank lines must give an empty result and
  // not a failure.
  EXPECT_EQ(Base64Decode("\r\n\n"), std::vector<uint8_t>{});
}

TEST(Base64, EncodeHasNoLineBreaks) {
  const std::string text = Base64Encode(Counting(300));
  // 300 bytes are 100 groups of three, each written as four symbols.
  EXPECT_EQ(text.size(), 400u);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
}

}  // namespace
