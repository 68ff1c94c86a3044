#pragma once
// Lists lent to passes that may run inside one another (an OnEnable that
// switches another object on runs a switch pass inside a switch pass). Each
// pass borrows a list, which is empty, and gives it back with its capacity
// kept, so the passes of a steady game allocate nothing.
#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class ListPool {
 public:
  // A borrowed list; goes back to the pool when it ends.
  class Lease {
   public:
    explicit Lease(ListPool& pool) : pool_(pool), list_(pool.take()) {}
    ~Lease() { pool_.give(std::move(list_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

   private:
    ListPool& pool_;
    std::vector<T> list_;
  };

  Lease Borrow() { return Lease(*this); }

 private:
  static constexpr size_t kRoom = 64;
  std::vector<T> take() {
    if (free_.empty()) {
      std::vector<T> list;
      list.reserve(kRoom);  // a new list starts with room for a big pass
      return list;
    }
    std::vector<T> list = std::move(free_.back());
    free_.pop_back();
    return list;
  }
  void give(std::vector<T>&& list) {
    list.clear();
    free_.push_back(std::move(list));
  }
  std::vector<std::vector<T>> free_;
};

}  // namespace eng
