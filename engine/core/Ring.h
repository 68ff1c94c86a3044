#pragma once
// A list that keeps its last N entries, oldest first. The first push sets
// aside room for all N (one allocation), later pushes fill it up to N, then
// each overwrites the oldest slot in place, so a full ring allocates nothing
// more (a slot's strings keep their buffers when assigned). Clearing keeps
// the slots and their buffers for the next pushes, and a ring's room (its
// slots) can pass to another ring of the same size. Indexing, front, back
// and iteration go oldest to newest.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/IndexIterator.h"

namespace eng {

template <class T>
class Ring {
 public:
  explicit Ring(size_t capacity) : capacity_(capacity) {}

  using const_iterator = IndexIterator<Ring, const T&>;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_t capacity() const { return capacity_; }
  const T& operator[](size_t i) const { return slots_[(head_ + i) % size_]; }
  const T& front() const { return (*this)[0]; }
  const T& back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // The slot for a new newest entry: the next one while the ring is not
  // full, else the oldest; the caller overwrites it. Sets overwrote().
  T& PushSlot() {
    overwrote_ = size_ >= capacity_;
    if (overwrote_) {
      T& slot = slots_[head_];
      head_ = (head_ + 1) % size_;
      return slot;
    }
    if (size_ < slots_.size()) return slots_[size_++];  // the head is 0 until full
    if (slots_.capacity() < capacity_) slots_.reserve(capacity_);
    ++size_;
    return slots_.emplace_back();
  }
  bool overwrote() const { return overwrote_; }
  void clear() {
    size_ = 0;
    head_ = 0;
  }

  // Whether the ring has set aside its room yet.
  bool hasRoom() const { return slots_.capacity() > 0; }
  // Gives up the room: the ring is left empty and without room.
  std::vector<T> TakeRoom() {
    clear();
    std::vector<T> room = std::move(slots_);
    slots_ = {};
    return room;
  }
  // A ring without room takes this one (from TakeRoom of a ring of the same size).
  void UseRoom(std::vector<T>&& room) {
    if (hasRoom() || room.size() > capacity_) return;
    slots_ = std::move(room);
    clear();
  }

 private:
  std::vector<T> slots_;  // made slots, kept with their buffers
  size_t size_ = 0;
  size_t head_ = 0;  // the oldest slot once full
  size_t capacity_;
  bool overwrote_ = false;
};

}  // namespace eng
