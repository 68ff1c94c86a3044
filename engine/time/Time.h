#pragma once
// Game-code view of the current world's clocks.
#include <cstdint>

namespace eng {

struct Time {
  // Scaled frame time; the physics step inside FixedUpdate.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  // Refuses values that are not finite or not above 0 (logged).
  static void setFixedDeltaTime(float step);
  // Scaled game time since start.
  static double time();
  static double realtimeSinceStartup();
  static float timeScale();
  // Negative or non-finite values are refused (logged); changes are traced.
  static void setTimeScale(float scale);
  static uint64_t frameCount();
};

}  // namespace eng
