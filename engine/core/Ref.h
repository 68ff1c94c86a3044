#pragma once
// Weak checked handle to an engine object (object or component).
// A handle to a destroyed object reads as null; dereferencing a null or dead
// handle throws MissingReference. Copying a handle while an instantiate is
// remapping points it at the copy of its target (see Instantiate).
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/MissingReference.h"
#include "engine/core/Object.h"

namespace eng {

namespace detail {
// Template object and its copy, one pair each, sorted by template.
using RemapPairs = std::vector<std::pair<const Object*, Object*>>;
// Active only while Instantiate copies field values.
void SetCurrentRemap(const RemapPairs* sorted);
// The copy of o under the current remap, or null (also when none is active).
Object* Remapped(const Object* o);
[[noreturn]] void ThrowMissing(const char* what);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) { assign(p); }  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {  // NOLINT
    assign(o.get());
  }
  Ref(const Ref& o) { copyFrom(o); }
  Ref& operator=(const Ref& o) {
    if (this != &o) copyFrom(o);
    return *this;
  }
  Ref& operator=(T* p) {
    assign(p);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    ptr_ = nullptr;
    return *this;
  }

  bool alive() const { return ptr_ != nullptr && Object::IsAlive(slot_, serial_); }
  explicit operator bool() const { return alive(); }
  // Null when the target is gone.
  T* get() const { return alive() ? ptr_ : nullptr; }
  T* operator->() const {
    if (!alive()) detail::ThrowMissing("a missing object was used");
    return ptr_;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return !alive(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  template <class U>
  friend class Ref;
  void assign(T* p) {
    ptr_ = p;
    if (p) {
      slot_ = static_cast<const Object*>(p)->slot();
      serial_ = static_cast<const Object*>(p)->serial();
    }
  }
  void copyFrom(const Ref& o) {
    if (o.ptr_) {
      if (Object* copy = detail::Remapped(static_cast<const Object*>(o.ptr_))) {
        assign(static_cast<T*>(copy));
        return;
      }
    }
    ptr_ = o.ptr_;
    slot_ = o.slot_;
    serial_ = o.serial_;
  }

  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace eng
