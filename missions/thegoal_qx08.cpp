#include "missions/thegoal_qx08.h"

#include "engine/core/GameObject.h"

ENG_NO_OPERATIONS(thegoal_qx08, eng::Component)

void thegoal_qx08::Update() {
  eng::NavAgent* a = GetComponent<eng::NavAgent>();
  agent = a;
  eng::Transform* g = goal.get();
  if (a && g) a->SetDestination(g->position());
}
