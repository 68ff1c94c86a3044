/*
 * Holds non-owning pointers to cameras, each at most once, so Remove must run before a camera is
 * destroyed.
 */
#include "engine/render/CameraRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace eng {

void CameraRegistry::Add(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) != cameras_.end()) return;
  // Finds the first later object: adding 7 to 2, 5, 9 gives 2, 5, 7, 9.
  auto later = std::find_if(cameras_.begin(), cameras_.end(), [&](const Camera* c) {
    return c->gameObject().creationOrder() > camera.gameObject().creationOrder();
  });
  cameras_.insert(later, &camera);
}

void CameraRegistry::Remove(Camera& camera) {
  auto it = std::find(cameras_.begin(), cameras_.end(), &camera);
  if (it != cameras_.end()) cameras_.erase(it);
}

}  // namespace eng
