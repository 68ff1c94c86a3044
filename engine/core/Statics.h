#pragma once
// Program statics of game classes. Each one registers its program-start value,
// so ResetStatics() returns every game static to program start in one call
// (a fresh run, or a test between cases).
#include <utility>
#include <vector>

namespace eng {

class StaticBase {
 public:
  StaticBase();
  virtual ~StaticBase();
  StaticBase(const StaticBase&) = delete;
  StaticBase& operator=(const StaticBase&) = delete;
  virtual void Reset() = 0;
};

// Returns every registered static to its program-start value.
void ResetStatics();

template <class T>
class Static final : public StaticBase {
 public:
  Static() : initial_(), value_() {}
  template <class U>
  Static(U&& v) : initial_(v), value_(std::forward<U>(v)) {}  // NOLINT: implicit by design

  void Reset() override { value_ = initial_; }

  operator const T&() const { return value_; }  // NOLINT: reads like the plain field
  const T& get() const { return value_; }
  T& ref() { return value_; }

  template <class U>
  Static& operator=(U&& v) {
    value_ = std::forward<U>(v);
    return *this;
  }
  template <class U>
  Static& operator+=(const U& v) {
    value_ += v;
    return *this;
  }
  template <class U>
  Static& operator-=(const U& v) {
    value_ -= v;
    return *this;
  }
  Static& operator++() {
    ++value_;
    return *this;
  }
  Static& operator--() {
    --value_;
    return *this;
  }
  T operator++(int) { return value_++; }
  T operator--(int) { return value_--; }

 private:
  T initial_;
  T value_;
};

}  // namespace eng
