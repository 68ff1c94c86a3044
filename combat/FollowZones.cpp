/*
 * Sets gangsters walking or running after the player once he leaves a zone. Both zone types share
 * the leaving test, the name test and Follow, which switches the goal follower on and then sets
 * the animator state. Axeman_Walk does this after a wait and stays active; Axeman_run acts at once
 * and retires itself.
 */
#include "combat/FollowZones.h"

#include "combat/EnemySwitches.h"
#include "engine/physics/Collider.h"
#include "missions/thegoal_qx08.h"

const eng::ClassInfo& Axeman_Walk::StaticClass() {
  static const eng::ClassInfo info("Axeman_Walk",
                                   {eng::Op("followplayer", &Axeman_Walk::followplayer),
                                    eng::Op("followplayer_fighter", &Axeman_Walk::followplayer_fighter)},
                                   &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(Axeman_run, eng::Component)

namespace {
bool IsWalkActiveZone(const std::string& n) {
  return n == "Walk active_gangster1_axeman" || n == "Walk active_gangster2_axeman";
}
void Follow(eng::GameObject* gangster, std::string_view state) {
  SwitchComponent<thegoal_qx08>(gangster, true);
  PlayState(gangster, state);
}
}  // namespace

bool IsPlayerLeaving(const eng::Collider& other) {
  return other.CompareTag("Player") || other.CompareTag("char_shadow_child");
}

void Axeman_Walk::OnTriggerExit(eng::Collider& other) {
  if (!IsPlayerLeaving(other)) return;
  const std::string& zone = name();
  if (IsWalkActiveZone(zone)) StartCoroutine(followplayer());
  if (zone == "Gangster1_fightagain" || zone == "Gangster2_fightagain") StartCoroutine(followplayer_fighter());
  StartCoroutine(followplayer());
}

eng::Routine Axeman_Walk::followplayer() {
  // `Gangster` is read after the wait, so the routine acts on what the field holds then.
  co_await eng::Wait(2.0);
  Follow(Gangster.get(), "walking_inPlace");
}

eng::Routine Axeman_Walk::followplayer_fighter() {
  co_await eng::Wait(2.0);
  Follow(Gangster.get(), "running_inPlace");
}

void Axeman_run::OnTriggerExit(eng::Collider& other) {
  if (!IsPlayerLeaving(other)) return;
  if (auto* follow = gameObject().GetComponentInParent<thegoal_qx08>()) follow->setEnabled(true);
  if (auto* a = gameObject().GetComponentInParent<eng::Animator>()) {
    a->SetBool("g_fight", false);
    anim = a;
  }
  SwitchObject(Exitplayer.get(), true);
  if (eng::GameObject* axe = Axe.get()) {
    axe->SetActive(false);
    // Hiding the axe and disabling its collider are separate switches: showing the axe again does
    // not bring the collider back.
    SwitchComponent<eng::CapsuleCollider>(axe, false);
  }
  const bool walkZone = IsWalkActiveZone(name());
  gameObject().SetActive(false);
  // Works on `Gangster` directly and without a wait, so the zone being off by now does not matter.
  if (walkZone) Follow(Gangster.get(), "walking_inPlace");
}
