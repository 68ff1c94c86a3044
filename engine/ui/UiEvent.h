#pragma once
// A UI event's listener list: plain functions, or a target component's
// declared operation called by name (Component::CallOperation). Invoke runs
// each listener inside the world's guard, so a listener that throws (for
// example MissingReference from a dead handle) is logged and the next
// listener still runs. An operation binding with no fixed argument gets the
// event's value (float or bool) when there is one. Unknown operations are
// logged and skipped; a dead target is logged and skipped.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace eng {

struct OperationBinding {
  Ref<Component> target;
  std::string operation;
  Value arg;
};

namespace detail {
// Runs f inside the current world's guard, naming owner and what.
void GuardUiListener(const Component* owner, const char* what, const std::function<void()>& f);
void CallBinding(const OperationBinding& binding, const Value& eventValue);

template <class A>
Value EventValue(const A& a) {
  if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float>)
    return Value(a);
  else
    return Value();
}
}  // namespace detail

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener f) { entries_.push_back({std::move(f), {}}); }
  void AddListener(Ref<Component> target, std::string operation, Value arg = {}) {
    entries_.push_back({{}, OperationBinding{target, std::move(operation), std::move(arg)}});
  }
  void RemoveAllListeners() { entries_.clear(); }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  // Calls every listener in the order added. Listeners added or removed by a
  // listener take effect from the next Invoke.
  void Invoke(const Component* owner, const char* what, Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      detail::GuardUiListener(owner, what, [&] {
        if (e.function) {
          e.function(args...);
        } else {
          Value v = e.binding.arg;
          if constexpr (sizeof...(Args) == 1)
            if (std::holds_alternative<std::monostate>(v)) v = detail::EventValue(args...);
          detail::CallBinding(e.binding, v);
        }
      });
    }
  }

 private:
  struct Entry {
    Listener function;
    OperationBinding binding;
  };
  std::vector<Entry> entries_;
};

}  // namespace eng
