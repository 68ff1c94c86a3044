/*
 * Passes pointer events to the listener list of their type.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/CanvasGroup.h"

namespace eng {

ENG_NO_OPERATIONS(EventTrigger, Component)

bool EventTrigger::Send(EventTriggerType type, const PointerEventData& data) {
  if (!CanInteract(*this, true)) return false;
  // Names and triggers_ are both indexed by the enum value, so their order and size must match it.
  static const char* const kNames[] = {"PointerDown", "Drag", "PointerUp", "PointerClick"};
  const int i = static_cast<int>(type);
  triggers_[i].Invoke(this, kNames[i], data);
  return true;
}

}  // namespace eng
