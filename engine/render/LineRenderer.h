#pragma once
// Line stand-in: the point list and its look, with the renderer state
// (enabled, materials, sortingOrder). Point indexes outside
// 0..positionCount-1 throw MissingReference.
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/math/Vector3.h"

namespace eng {

class LineRenderer : public Renderer {
  ENG_COMPONENT(LineRenderer)

 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with zero points or cuts the list; negative counts read as 0.
  void setPositionCount(int count);
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  // Replaces the whole list (the count follows).
  void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
  const std::vector<Vector3>& GetPositions() const { return positions_; }

  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;
  bool loop = false;

 private:
  void check(int index) const;
  std::vector<Vector3> positions_;
};

}  // namespace eng
