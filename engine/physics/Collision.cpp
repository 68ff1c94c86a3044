#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

Transform* Collision::transform() const { return gameObject ? &gameObject->transform() : nullptr; }
Transform* RaycastHit::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

}  // namespace eng
