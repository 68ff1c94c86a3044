/*
 * Turns a player's contact with the trigger into a fall by finding the runner's controller through
 * its tag "PlayerAni_Con", since the collider that enters need not belong to that object.
 */
#include "scenes/TrackEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "modes/SwatControllertest.h"

namespace scenes {

ENG_NO_OPERATIONS(TrackEnd, eng::Component)

void TrackEnd::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  eng::Log::Write("Missed the turn");
  eng::GameObject& controller = eng::Require(eng::GameObject::FindWithTag("PlayerAni_Con"), "no runner controller");
  eng::Require(controller.GetComponent<SwatControllertest>(), "no runner controller").FallFlat();
}

}  // namespace scenes
