/*
 * Decides whether a control may take input by walking from its own object up to the root.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace eng {

ENG_NO_OPERATIONS(CanvasGroup, Component)

bool CanvasGroup::GroupsAllowInteraction(const Component& c) {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>())
      if (g->isActiveAndEnabled() && !g->interactable) return false;
  return true;
}

bool CanInteract(const Component& control, bool interactable) {
  return control.isActiveAndEnabled() && interactable && CanvasGroup::GroupsAllowInteraction(control);
}

}  // namespace eng
