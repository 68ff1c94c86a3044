/*
 * Stores a line's points in a vector sized by setPositionCount; SetPosition and GetPosition never
 * grow it, and check throws MissingReference for an index outside it.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/MissingReference.h"

namespace eng {

ENG_NO_OPERATIONS(LineRenderer, Renderer)

void LineRenderer::setPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }

void LineRenderer::check(int index) const {
  // The test comes before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= positionCount())
    throw MissingReference("LineRenderer point " + std::to_string(index) + " is outside 0.." +
                           std::to_string(positionCount() - 1));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  check(index);
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  check(index);
  return positions_[static_cast<size_t>(index)];
}

}  // namespace eng
