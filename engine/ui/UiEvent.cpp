/*
 * Runs UI listeners under the world's guard and resolves bindings to named operations.
 */
#include "engine/ui/UiEvent.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng::detail {

void GuardUiListener(const Component* owner, const char* what, const std::function<void()>& f) {
  if (World* w = World::Current()) {
    w->Guard(owner, what, f);
    return;
  }
  // With no current world the listener runs unguarded, so its exception reaches the caller of
  // Invoke.
  f();
}

void CallBinding(const OperationBinding& binding, const Value& eventValue) {
  if (!binding.target) {
    Log::Write("UI listener target is missing for " + binding.operation);
    return;
  }
  binding.target->CallOperation(binding.operation, eventValue);
}

}  // namespace eng::detail
