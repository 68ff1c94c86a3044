/*
 * Raises a shared static flag when the player enters; entering again while it is up changes
 * nothing.
 */
#include "modes/Corner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

ENG_NO_OPERATIONS(Corner, eng::Component)

void Corner::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  eng::Log::Write("Player At corner");
  AtCorner = true;
}
