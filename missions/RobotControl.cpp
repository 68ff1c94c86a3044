/*
 * Holds the animator's "walk" flag on, looking the animator up afresh each frame.
 */
#include "missions/RobotControl.h"

#include "engine/core/GameObject.h"

ENG_NO_OPERATIONS(RobotControl, eng::Component)

void RobotControl::Update() {
  eng::Animator* a = GetComponent<eng::Animator>();
  animator = a;
  if (a) a->SetBool("walk", true);
}
