/*
 * Switches a gangster between walking and fighting by flipping components, objects and animator
 * values when a tagged body touches it. The reactions chain through those switches: FightEnemy
 * enables AgainFight on its own object and retires itself, and AgainFight then draws the axe on
 * contact with the player. AgainFight and AxeManController share drawAxe, which also starts the
 * delayed arming of the axe's collider. No phase variable is kept, so the enabled parts are the
 * state.
 */
#include "combat/MeleeContacts.h"

#include <string>

#include "combat/EnemySwitches.h"
#include "combat/lookatplayer.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "missions/CharterScript.h"
#include "missions/thegoal_qx08.h"

const eng::ClassInfo& Gangster_fight::StaticClass() {
  static const eng::ClassInfo info("Gangster_fight", {eng::Op("PunchActive", &Gangster_fight::PunchActive)},
                                   &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(FighterController, eng::Component)
ENG_NO_OPERATIONS(FightEnemy, eng::Component)
const eng::ClassInfo& AxeWielder::StaticClass() {
  static const eng::ClassInfo info("AxeWielder", {eng::Op("Axecollider_true", &AxeWielder::Axecollider_true)},
                                   &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(AgainFight, AxeWielder)
ENG_NO_OPERATIONS(AxeManController, AxeWielder)

namespace {
constexpr const char* kMeleeState = "standing_melee_attack_downward";
}

void Gangster_fight::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("Player")) return;
  const std::string& own = tag();
  const bool first = own == "Gangster1_Fight";
  const bool middle = own == "Gangster2_Fight" || own == "Gangster3_Fight";
  const bool fourth = own == "Gangster4_Fight";
  if (!first && !middle && !fourth) return;
  if (!first) eng::Log::Write(collision.tag());
  // The fighter is looked up by this object's tag, so the changes go to whichever object the
  // lookup returns, which need not be this one if the tag is shared.
  eng::GameObject* fighter = eng::GameObject::FindWithTag(own);
  SwitchComponent<thegoal_qx08>(fighter, false);
  SetAnimBool(fighter, "run_player", false);
  anim = SetAnimBool(fighter, "g_fight", true);
  if (first || fourth) StartCoroutine(PunchActive());
}

eng::Routine Gangster_fight::PunchActive() {
  co_await eng::Wait(2.0);
  SwitchObject(punch.get(), true);
}

void FighterController::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("Player") && !collision.CompareTag("player_punch1")) return;
  eng::Log::Write("collide with Player");
  eng::GameObject* fighter = Gangster.get();
  SwitchComponent<thegoal_qx08>(fighter, false);
  PlayState(fighter, "fist_fight_A");
  SwitchObject(walkagain.get(), true);
}

void FightEnemy::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("player_punch1")) return;
  SwitchObject(HitGangster.get(), true);
  SwitchComponent<AgainFight>(&gameObject(), true);
  // Disabling itself comes last, after AgainFight has been enabled to take over.
  setEnabled(false);
}

void AxeWielder::drawAxe() {
  SwitchObject(Axe.get(), true);
  // The axe is shown at once but its collider waits, so the draw has 2 s to play before the axe
  // can make contact.
  StartCoroutine(Axecollider_true());
  eng::GameObject* self = &gameObject();
  SwitchComponent<CharterScript>(self, false);
  SwitchComponent<lookatplayer>(self, true);
  SwitchComponent<thegoal_qx08>(self, false);
  anim = SetAnimBool(self, "g_fight", true);
  SwitchObject(walkactive.get(), true);
}

eng::Routine AxeWielder::Axecollider_true() {
  co_await eng::Wait(2.0);
  SwitchComponent<eng::CapsuleCollider>(Axe.get(), true);
}

void AgainFight::OnCollisionEnter(const eng::Collision& collision) {
  if (collision.CompareTag("Player")) drawAxe();
}

// A punch runs both parts: drawAxe first, then the melee state below. A touch by the player skips
// the drawing and only plays the attack.
void AxeManController::OnCollisionEnter(const eng::Collision& collision) {
  const bool punched = collision.CompareTag("player_punch1");
  if (punched) drawAxe();
  if (!punched && !collision.CompareTag("Player")) return;
  if (name() == "Gangster1_Axeman" || name() == "Gangster2_Axeman") {
    SwitchComponent<thegoal_qx08>(&gameObject(), false);
    anim = PlayState(&gameObject(), kMeleeState);
    SwitchObject(walkactive.get(), true);
  }
  eng::GameObject* axeman = Gangster.get();
  SwitchComponent<thegoal_qx08>(axeman, false);
  // Replaces anim only when PlayState returns an animator; otherwise the one set earlier in this
  // contact, or before it, stays.
  if (eng::Animator* a = PlayState(axeman, kMeleeState)) anim = a;
  // Repeated here because an object with another name skips the block above, and a touch by the
  // player has not gone through drawAxe.
  SwitchObject(walkactive.get(), true);
}
