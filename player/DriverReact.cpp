/*
 * Splits entering a car into two steps: a robot collision reveals the door object and the button,
 * and the Entercar operation then sends the player running. The two share no flag, so Entercar
 * does not check that a collision came first.
 */
#include "player/DriverReact.h"

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collision.h"
#include "missions/thegoal_qx08.h"
#include "player/RobotZone.h"
#include "player/ThirdPersonPlayerControl.h"

const eng::ClassInfo& DriverReact::StaticClass() {
  static const eng::ClassInfo info("DriverReact", {eng::Op("Entercar", &DriverReact::Entercar)},
                                   &eng::Component::StaticClass());
  return info;
}

// Repeated contacts are harmless, since they set the same objects active and log again.
void DriverReact::OnCollisionEnter(const eng::Collision& c) {
  if (!IsRobotCollision(c)) return;
  targetdoor->SetActive(true);
  eng::Log::Write("Player Collide");
  Entercarbutton->SetActive(true);
}

// The player is looked up by tag on each call and needs all three components.
// DriverReact2::OnTriggerEnter later undoes the same three settings.
void DriverReact::Entercar() {
  eng::GameObject& player = eng::Require(eng::GameObject::FindWithTag("Player"), "no object tagged Player");
  eng::Require(player.GetComponent<ThirdPersonPlayerControl>(), "the player has no controller").moveForward_Down();
  eng::Require(player.GetComponent<thegoal_qx08>(), "the player has no goal follower").setEnabled(true);
  eng::Require(player.GetComponent<eng::NavAgent>(), "the player has no navigation agent").setEnabled(true);
}
