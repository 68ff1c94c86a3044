/*
 * Passes a target's current position to the object's navigation agent each frame, looking the
 * agent up afresh every time.
 */
#include "missions/thegoal_qx08.h"

#include "engine/core/GameObject.h"
#include "filler/FillerProgram.h"

const eng::ClassInfo& thegoal_qx08::StaticClass() {
  static const eng::ClassInfo info("thegoal_qx08",
                                   {
                                       eng::Op("RunHostPattern", &thegoal_qx08::RunHostPattern),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

void thegoal_qx08::Update() {
  eng::NavAgent* a = GetComponent<eng::NavAgent>();
  // Overwrites any agent set in the editor, with null if this object has none, so another object's
  // agent is never steered.
  agent = a;
  eng::Transform* g = goal.get();
  if (a && g) a->SetDestination(g->position());
}

void thegoal_qx08::RunHostPattern() { filler::RunHostPattern(*this, filler::Host::thegoal_qx08); }
