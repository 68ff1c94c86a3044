/*
 * Runs a chase in two halves. A trigger wakes the civilian and two gangsters by enabling their
 * goal followers and running animations; later a gangster touching the civilian ends the mission
 * as failed. The halves share no variable: they are linked through the scene objects and the
 * gangsters' names.
 */
#include "missions/CivilianRescue.h"

#include <string>

#include "combat/EnemySwitches.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "missions/Destroycounter.h"
#include "missions/LookAtComponents.h"
#include "missions/RobotEnding.h"
#include "missions/thegoal_qx08.h"
#include "shell/GameDialogs_qx08.h"

ENG_NO_OPERATIONS(RunCivilian, eng::Component)
const eng::ClassInfo& DeathCivilian::StaticClass() {
  static const eng::ClassInfo info("DeathCivilian", {eng::Op("EndGame", &DeathCivilian::EndGame)},
                                   &eng::Component::StaticClass());
  return info;
}

void RunCivilian::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player") && !other.CompareTag("char_shadow_child")) return;
  eng::GameObject& man = *civilian;
  // The civilian's follower is enabled without being given a goal, so it uses the one it already
  // holds.
  eng::Require(man.GetComponent<thegoal_qx08>()).setEnabled(true);
  FreezeBody(&man, false);
  PlayState(&man, "running_inPlace");
  for (eng::GameObject* g : {&*gangster1, &*gangster2}) {
    eng::Require(g->GetComponent<lookatenemy>()).setEnabled(true);
    auto& goal = eng::Require(g->GetComponent<thegoal_qx08>());
    // Assigned before the follower is enabled, so it does not set off towards an earlier goal.
    goal.goal = civilianT.get();
    goal.setEnabled(true);
    PlayState(g, "running_inPlace");
  }
  checkpoint->SetActive(false);
  // Switching off its own object is what makes the chase start once.
  gameObject().SetActive(false);
}

void DeathCivilian::OnCollisionEnter(const eng::Collision& collision) {
  if (collision.name() != "Gangster1_Fighter" && collision.name() != "Gangster2_Fighter") return;
  PlayState(&gameObject(), "zombie_death");
  SwitchComponent<thegoal_qx08>(&gameObject(), false);
  StartCoroutine(EndGame());
}

eng::Routine DeathCivilian::EndGame() {
  // The animator stays on during this wait so that "zombie_death" can play; switching it off at
  // once would cut the animation short.
  co_await eng::Wait(2.0);
  SwitchComponent<eng::Animator>(&gameObject(), false);
  RobotEnding(*Maincam, &GameDialogs_qx08::Dia_Failed, false);
  eng::Log::Write("Destroy Enemy=" + std::to_string(Destroycounter::count.get()));
}
