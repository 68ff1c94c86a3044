#pragma once
// The one look-at every aiming component uses.
// - FaceTarget: turns `self` so its forward points at `target` with the world
//   up axis as up (it tilts as needed).
// - FaceTargetFlat: turns `self` about the vertical only, towards the target's
//   x and z at its own height.
// A direction that is zero or degenerate (target at its own position; for
// FaceTarget straight along the world up axis; for FaceTargetFlat straight
// above or below) leaves the rotation unchanged. Both return whether they
// turned.
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

bool FaceTarget(eng::Transform& self, const eng::Vector3& target);
bool FaceTargetFlat(eng::Transform& self, const eng::Vector3& target);
