#pragma once
// A list that keeps its last N entries, oldest first. The first push sets
// aside room for all N (one allocation), later pushes fill it up to N, then
// each overwrites the oldest slot in place, so a full ring allocates nothing
// more (a slot's strings keep their buffers when assigned). Indexing, front, back and iteration go oldest to newest.
#include <cstddef>
#include <vector>

#include "engine/core/IndexIterator.h"

namespace eng {

template <class T>
class Ring {
 public:
  explicit Ring(size_t capacity) : capacity_(capacity) {}

  using const_iterator = IndexIterator<Ring, const T&>;

  size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }
  size_t capacity() const { return capacity_; }
  const T& operator[](size_t i) const { return slots_[(head_ + i) % slots_.size()]; }
  const T& front() const { return (*this)[0]; }
  const T& back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // The slot for a new newest entry: a fresh one while the ring is not full,
  // else the oldest, which the caller overwrites. Sets overwrote().
  T& PushSlot() {
    overwrote_ = slots_.size() >= capacity_;
    if (!overwrote_) {
      if (slots_.capacity() < capacity_) slots_.reserve(capacity_);
      return slots_.emplace_back();
    }
    T& slot = slots_[head_];
    head_ = (head_ + 1) % slots_.size();
    return slot;
  }
  bool overwrote() const { return overwrote_; }
  void clear() {
    slots_.clear();
    head_ = 0;
  }

 private:
  std::vector<T> slots_;
  size_t head_ = 0;  // the oldest slot once full
  size_t capacity_;
  bool overwrote_ = false;
};

}  // namespace eng
