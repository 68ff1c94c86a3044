#pragma once
// Game-code view of the desktop cursor: lock mode and visibility, kept in the
// current world's input state. Nothing is drawn; tests read the state back.
#include "engine/input/InputState.h"

namespace eng {

struct Cursor {
  static CursorLockMode lockState();
  static void setLockState(CursorLockMode mode);
  static bool visible();
  static void setVisible(bool on);
};

}  // namespace eng
