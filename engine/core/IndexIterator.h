#pragma once
// A forward iterator over a list read by index (operator[] from 0 to size),
// for the record lists that keep their entries in rings.
#include <cstddef>
#include <iterator>
#include <type_traits>

namespace eng {

template <class List, class Reference>
class IndexIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = std::remove_cvref_t<Reference>;
  using difference_type = std::ptrdiff_t;
  using reference = Reference;
  IndexIterator() = default;
  IndexIterator(const List* list, size_t i) : list_(list), i_(i) {}
  Reference operator*() const { return (*list_)[i_]; }
  auto operator->() const { return &(*list_)[i_]; }  // for lists of references only
  IndexIterator& operator++() {
    ++i_;
    return *this;
  }
  IndexIterator operator++(int) {
    IndexIterator old = *this;
    ++i_;
    return old;
  }
  bool operator==(const IndexIterator& o) const { return i_ == o.i_; }

 private:
  const List* list_ = nullptr;
  size_t i_ = 0;
};

}  // namespace eng
