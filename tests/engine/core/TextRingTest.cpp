/*
 * Pushes entries through small eng::TextRing buffers, which are bounded both by a number of
 * entries and by a number of text bytes, and compares what is left with the newest entries pushed.
 * Index 0 is the oldest entry still held.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/TextRing.h"

namespace {
using Ring = eng::TextRing<int>;

std::vector<std::string> Texts(const Ring& r) {
  std::vector<std::string> out;
  for (size_t i = 0; i < r.size(); ++i) out.emplace_back(r.text(i));
  return out;
}
}  // namespace

TEST(TextRing, DropsTheOldestByCountOrByBytes) {
  struct Case {
    const char* what;
    size_t count, bytes;
    std::vector<std::string> pushed;
    std::vector<std::string> kept;
    size_t dropped;
  };
  // In the second row 8 + 8 + 4 bytes exceed 16, so the oldest goes and 12 remain. A text longer
  // than the whole arena is refused without evicting the others, yet it counts as dropped.
  const Case cases[] = {
      {"the count is full", 3, 100, {"a", "b", "c", "d", "e"}, {"c", "d", "e"}, 2},
      {"the bytes are full", 10, 16, {"aaaaaaaa", "bbbbbbbb", "cccc"}, {"bbbbbbbb", "cccc"}, 1},
      {"an entry past the end starts at the front", 10, 10, {"12345678", "abcd"}, {"abcd"}, 1},
      {"one too long for the arena is not kept", 10, 10, {"abc", "0123456789x", "de"}, {"abc", "de"}, 1},
      {"an entry as long as the arena", 10, 10, {"abc", "0123456789"}, {"0123456789"}, 1},
  };
  for (const Case& c : cases) {
    Ring r(c.count, c.bytes);
    for (const std::string& s : c.pushed) r.Push(0, {}, {s});
    EXPECT_EQ(Texts(r), c.kept) << c.what;
    EXPECT_EQ(r.dropped(), c.dropped) << c.what;
  }
}

TEST(TextRing, KeepsKeyTextAndStampOfEachEntryJoinedFromPieces) {
  Ring r(4, 64);
  EXPECT_TRUE(r.Push(7, {"ad"}, {"request", " '", "unit", "'"}));
  // An entry with no key and no text still takes a slot.
  EXPECT_TRUE(r.Push(8, {}, {}));
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r.stamp(0), 7);
  EXPECT_EQ(r.key(0), "ad");
  EXPECT_EQ(r.text(0), "request 'unit'");
  EXPECT_EQ(r.key(1), "");
  EXPECT_EQ(r.text(1), "");
  r.clear();
  EXPECT_TRUE(r.empty());
  EXPECT_EQ(r.dropped(), 0u);
}

// Many entries of mixed lengths through a small ring: what it keeps is
// always the newest entries, each read back whole.
TEST(TextRing, LongRunKeepsTheNewestEntriesWhole) {
  Ring r(16, 200);
  std::deque<std::string> pushed;
  for (int i = 0; i < 5000; ++i) {
    // The filler runs from 0 to 40 characters, so a text with its number and key stays far below
    // 200 bytes and each push must succeed.
    const std::string text = std::to_string(i) + std::string(static_cast<size_t>(i * 7 % 41), 'x');
    ASSERT_TRUE(r.Push(i, {"k"}, {text}));
    pushed.push_back(text);
    ASSERT_GE(r.size(), 1u);
    ASSERT_LE(r.size(), 16u);
    for (size_t k = 0; k < r.size(); ++k) {
      // Both sides count back from the newest entry, because pushed keeps the full history while
      // the ring does not.
      const size_t back = r.size() - 1 - k;
      ASSERT_EQ(r.text(back), pushed[pushed.size() - 1 - k]) << "push " << i;
      ASSERT_EQ(r.stamp(back), i - static_cast<int>(k));
      ASSERT_EQ(r.key(back), "k");
    }
  }
  EXPECT_EQ(r.dropped() + r.size(), 5000u);
}
