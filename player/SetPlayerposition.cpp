/*
 * Resets the local pose each frame, which overrides any movement made since the last Update.
 */
#include "player/SetPlayerposition.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

ENG_NO_OPERATIONS(SetPlayerposition, eng::Component)

void SetPlayerposition::Update() {
  transform().setLocalPosition({0.6f, 0.45f, -9.3f});
  transform().setLocalRotation(eng::Quaternion::identity());
}
