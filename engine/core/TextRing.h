#pragma once
// The last texts written, in fixed memory: up to `count` entries whose bytes
// share one arena of `bytes` bytes, both allocated once when the ring is
// made. Each entry is a key and a text (each written from pieces, so a
// caller need not build a string) with a small stamp beside them.
//
// Rules:
// - A new entry drops the oldest ones while the count is full or its bytes
//   do not fit in the arena's free span; each drop is counted.
// - An entry's bytes are contiguous: one that would run past the end of the
//   arena starts again at its front (the rest of the end stays unused).
// - An entry longer than the whole arena is not kept (Push returns false)
//   and is counted as dropped.
// - Texts read back stay valid until their entry is dropped or the ring is
//   cleared. A View's iterators point at the View: keep it while iterating.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/core/IndexIterator.h"

namespace eng {

template <class Stamp>
class TextRing {
 public:
  using Pieces = std::initializer_list<std::string_view>;

  TextRing(size_t count, size_t bytes)
      : slots_(new Slot[count]), arena_(new char[bytes]), count_(count), bytes_(bytes) {}

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_t capacity() const { return count_; }
  size_t dropped() const { return dropped_; }
  // Entry i, oldest first.
  const Stamp& stamp(size_t i) const { return slot(i).stamp; }
  std::string_view key(size_t i) const {
    const Slot& s = slot(i);
    return {arena_.get() + s.start % bytes_, s.keyLength};
  }
  std::string_view text(size_t i) const {
    const Slot& s = slot(i);
    return {arena_.get() + s.start % bytes_ + s.keyLength, s.textLength};
  }

  bool Push(const Stamp& stamp, Pieces key, Pieces text) {
    const size_t keyLength = lengthOf(key), textLength = lengthOf(text);
    const size_t length = keyLength + textLength;
    if (length > bytes_ || count_ == 0) {
      ++dropped_;
      return false;
    }
    uint64_t at = 0;
    for (;;) {
      if (size_ == 0) tail_ = end_ = 0;
      const size_t offset = end_ % bytes_;
      const size_t pad = offset + length > bytes_ ? bytes_ - offset : 0;
      if (size_ < count_ && (end_ - tail_) + pad + length <= bytes_) {
        at = end_ + pad;
        end_ = at + length;
        break;
      }
      dropOldest();
    }
    Slot& s = slots_[(first_ + size_) % count_];
    ++size_;
    s.stamp = stamp;
    s.start = at;
    s.keyLength = static_cast<uint32_t>(keyLength);
    s.textLength = static_cast<uint32_t>(textLength);
    char* out = arena_.get() + at % bytes_;
    for (std::string_view p : key) out = copy(out, p);
    for (std::string_view p : text) out = copy(out, p);
    return true;
  }

  void clear() {
    size_ = first_ = 0;
    tail_ = end_ = 0;
    dropped_ = 0;
  }

  // A read-only view of the entries as values of T, made by Make(ring, i).
  template <class T, T (*Make)(const TextRing&, size_t)>
  class View {
   public:
    using const_iterator = IndexIterator<View, T>;
    explicit View(const TextRing& r) : ring_(&r) {}
    size_t size() const { return ring_->size(); }
    bool empty() const { return ring_->empty(); }
    size_t capacity() const { return ring_->capacity(); }
    T operator[](size_t i) const { return Make(*ring_, i); }
    T front() const { return Make(*ring_, 0); }
    T back() const { return Make(*ring_, size() - 1); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

   private:
    const TextRing* ring_;
  };

 private:
  struct Slot {
    Stamp stamp{};
    uint64_t start = 0;  // place in the arena, counted from its first use
    uint32_t keyLength = 0;
    uint32_t textLength = 0;
  };
  const Slot& slot(size_t i) const { return slots_[(first_ + i) % count_]; }
  void dropOldest() {
    first_ = (first_ + 1) % count_;
    --size_;
    ++dropped_;
    tail_ = size_ ? slots_[first_].start : end_;
  }
  static size_t lengthOf(Pieces pieces) {
    size_t n = 0;
    for (std::string_view p : pieces) n += p.size();
    return n;
  }
  static char* copy(char* out, std::string_view p) {
    if (!p.empty()) std::memcpy(out, p.data(), p.size());
    return out + p.size();
  }

  std::unique_ptr<Slot[]> slots_;
  std::unique_ptr<char[]> arena_;
  size_t count_;
  size_t bytes_;
  size_t first_ = 0;  // the oldest slot
  size_t size_ = 0;
  uint64_t tail_ = 0;  // where the oldest entry starts
  uint64_t end_ = 0;   // where the next entry may start
  size_t dropped_ = 0;
};

}  // namespace eng
