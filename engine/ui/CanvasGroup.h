#pragma once
// Group settings over a UI subtree. interactable off on this object or any
// ancestor's group blocks presses and pointer events below it.
#include "engine/core/Component.h"

namespace eng {

class CanvasGroup : public Component {
  ENG_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // False when a live group on c's object or an ancestor is not interactable.
  static bool GroupsAllowInteraction(const Component& c);
};

// A UI control takes player input: live (enabled on an active object), its
// own interactable flag set, and no group above blocking it.
bool CanInteract(const Component& control, bool interactable);

}  // namespace eng
