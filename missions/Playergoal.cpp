/*
 * Sends the agent the goal's current position again each frame, so a goal that moves is followed.
 */
#include "missions/Playergoal.h"

#include "engine/core/GameObject.h"

ENG_NO_OPERATIONS(Playergoal, eng::Component)

void Playergoal::Start() { agent = GetComponent<eng::NavAgent>(); }

void Playergoal::Update() {
  eng::Transform* g = goal.get().get();
  eng::NavAgent* a = agent.get();
  if (g && a) a->SetDestination(g->position());
}
