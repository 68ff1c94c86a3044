/*
 * Resolves a layout rectangle from anchors, pivot and size by recursing up through the parents,
 * with nothing cached.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"

namespace eng {

ENG_NO_OPERATIONS(RectTransform, Component)

Rect RectTransform::screenRect() const {
  Rect parentRect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // Only the direct parent is looked at; if it has no RectTransform, the screen is used even when
  // a grandparent has one.
  if (Transform* parent = transform().parent())
    if (auto* pr = parent->gameObject().GetComponent<RectTransform>()) parentRect = pr->screenRect();
  const Vector2 origin = parentRect.position();
  const Vector2 size = parentRect.size();
  const Vector2 lo(origin.x + size.x * anchorMin.x, origin.y + size.y * anchorMin.y);
  const Vector2 hi(origin.x + size.x * anchorMax.x, origin.y + size.y * anchorMax.y);
  // sizeDelta adds to the anchor span: anchors 0 to 1 across 800 pixels with -20 give a width of
  // 780, while equal anchors give sizeDelta itself.
  const Vector2 own = hi - lo + sizeDelta;
  const Vector2 pivotAt(lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                        lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y);
  return {pivotAt.x - own.x * pivot.x, pivotAt.y - own.y * pivot.y, own.x, own.y};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  const Rect r = screenRect();
  corners[0] = {r.xMin(), r.yMin(), 0.0f};
  corners[1] = {r.xMin(), r.yMax(), 0.0f};
  corners[2] = {r.xMax(), r.yMax(), 0.0f};
  corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

}  // namespace eng
