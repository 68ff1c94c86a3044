#pragma once
// Trail stand-in: settings, the renderer state and a count of Clear calls.
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
  ENG_COMPONENT(TrailRenderer)

 public:
  float time = 5.0f;  // seconds a trail point lives
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  bool emitting = true;

  void Clear() { ++clears_; }
  int clearCount() const { return clears_; }

 private:
  int clears_ = 0;
};

}  // namespace eng
