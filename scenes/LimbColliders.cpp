/*
 * Gives a list of colliders the live state of one leading collider, rewritten in each late update.
 */
#include "scenes/LimbColliders.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace scenes {

ENG_NO_OPERATIONS(LimbColliders, eng::Component)

void LimbColliders::LateUpdate() {
  const bool live = limb && limb->enabled();
  // Empty refs are skipped, and setEnabled is called only on a real change of state.
  for (const eng::Ref<eng::Collider>& s : segments)
    if (s && s->enabled() != live) s->setEnabled(live);
}

}  // namespace scenes
