#pragma once
// The world's clocks. Time comes only from the driver's frame times.
#include <cstdint>

namespace eng {

struct Clock {
  uint64_t frame = 0;            // frames run so far
  double time = 0;               // scaled game time since start
  double realtime = 0;           // unscaled time since start
  float deltaTime = 0;           // scaled time of this frame
  float unscaledDeltaTime = 0;   // unscaled time of this frame
  float timeScale = 1;           // 0 stops scaled time and physics
  float fixedDeltaTime = 0.02f;  // physics step, in scaled time
  double fixedTime = 0;          // scaled time of the last physics step
  double physicsAccumulator = 0;
  uint64_t physicsSteps = 0;     // physics steps run so far
  bool inFixedStep = false;      // inside the physics-step callbacks
};

}  // namespace eng
