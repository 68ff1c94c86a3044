#pragma once
// UI button stand-in. A press reaches the click listeners only when the
// object is active in the hierarchy, the button is enabled and interactable
// and no canvas group above it blocks interaction.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class World;

class Button : public Component {
  ENG_COMPONENT(Button)

 public:
  bool interactable = true;
  UiEvent<> onClick;

  // A click from the player: calls each listener (inside the world's guard)
  // and traces kind "press" with the object name. False when not delivered.
  bool Press();
  bool IsInteractable() const;
};

// Presses the Button (or else the Toggle) of the first active object with
// that name; false when there is no such object or control, or the press is
// not delivered. The headless runner's `press OBJECT` uses it.
bool PressButton(World& world, std::string_view objectName);

}  // namespace eng
