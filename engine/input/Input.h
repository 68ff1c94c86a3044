#pragma once
// Game-code view of the current world's input.
#include <string_view>

#include "engine/input/InputState.h"

namespace eng {

// The phone's Back key.
inline constexpr std::string_view kBackKey = "Escape";

struct Input {
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static float GetAxis(std::string_view name);
  static int touchCount();
  // Throws MissingReference for an index out of range.
  static Touch GetTouch(int index);
  static Vector3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 acceleration();
};

}  // namespace eng
