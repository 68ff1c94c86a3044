/*
 * One trigger handler serves all the pairs; each subclass supplies just its two fields and two
 * names.
 */
#include "missions/PedestrianSwaps.h"

#include "combat/EnemySwitches.h"
#include "engine/physics/Collider.h"

const eng::ClassInfo& PedestrianSwap::StaticClass() {
  static const eng::ClassInfo info("PedestrianSwap", {}, &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(CivSecurityColliders, PedestrianSwap)
ENG_NO_OPERATIONS(Civilian1Colliders, PedestrianSwap)
ENG_NO_OPERATIONS(Civilian3Colliders, PedestrianSwap)
ENG_NO_OPERATIONS(Male4Colliders, PedestrianSwap)
ENG_NO_OPERATIONS(MotherColliders, PedestrianSwap)
ENG_NO_OPERATIONS(SalesmanCollider, PedestrianSwap)

void PedestrianSwap::OnTriggerEnter(eng::Collider& other) {
  // `showSecond_` is the name that brings the second object on: "Civilian5" entering
  // Civilian1Colliders hides Civilian1 and shows Civilian2.
  const bool toSecond = other.name() == showSecond_;
  if (!toSecond && other.name() != showFirst_) return;
  // The outgoing object goes off first, so the swap never has both switched on by its own doing.
  SwitchObject((toSecond ? first() : second()).get(), false);
  SwitchObject((toSecond ? second() : first()).get(), true);
}
