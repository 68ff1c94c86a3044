#pragma once
// GetComponent<T>() of an object, remembered between calls. The found
// component stays the first live T on its object until it is destroyed
// (components are only ever added after it), so it is handed back while it
// lives; a destroyed one, a miss or another object looks up again.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

template <class T>
class ComponentCache {
 public:
  T* Get(const GameObject& owner) {
    if (T* t = found_.get(); t && !t->destroyed() && &t->gameObject() == &owner) return t;
    T* t = owner.GetComponent<T>();
    found_ = t;
    return t;
  }

 private:
  Ref<T> found_;
};

}  // namespace eng
