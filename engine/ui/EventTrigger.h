#pragma once
// Pointer-event hooks on a UI element. The driver (or a test) sends the
// events; each reaches its listeners only while the component is live
// (enabled on an active object) and no canvas group above blocks it.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiEvent.h"

namespace eng {

struct PointerEventData {
  Vector2 position;  // screen pixels, y up
  Vector2 delta;     // movement since the last event of this pointer
  int pointerId = 0;
};

enum class EventTriggerType { PointerDown, Drag, PointerUp, PointerClick };

class EventTrigger : public Component {
  ENG_COMPONENT(EventTrigger)

 public:
  using PointerEvent = UiEvent<const PointerEventData&>;

  PointerEvent& trigger(EventTriggerType type) { return triggers_[static_cast<int>(type)]; }

  // True when the listeners were reached.
  bool Send(EventTriggerType type, const PointerEventData& data);
  bool SendPointerDown(const PointerEventData& data) { return Send(EventTriggerType::PointerDown, data); }
  bool SendDrag(const PointerEventData& data) { return Send(EventTriggerType::Drag, data); }
  bool SendPointerUp(const PointerEventData& data) { return Send(EventTriggerType::PointerUp, data); }
  bool SendPointerClick(const PointerEventData& data) { return Send(EventTriggerType::PointerClick, data); }

 private:
  PointerEvent triggers_[4];
};

}  // namespace eng
