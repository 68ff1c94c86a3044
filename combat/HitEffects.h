#pragma once
// Blood and impact effects of melee blows, and the bolt remover. All run on
// physical contacts of the object that carries them.
//
// PlaceEffect spawns a copy of a template at the first contact point, its up
// axis turned onto that contact's normal, and destroys it 1 s later.
// - Bloodeffect (an enemy's weapon): on "char_shadow_child" or "Player", logs
//   the other's name and tag, places `blood`, disables its own capsule and
//   enables it again 2.5 s later (`Reactivestick`); on the cars named
//   "Car1_Stickman" or "Car1_Axemann" the same with `Explosion`.
// - Bloodeffectf_Player (the player's fist or weapon): on gunmen 1 and 2 (by
//   tag "Gangster1_Fire"/"Gangster2_Fire" or name "Gangster1_fire"/
//   "Gangster2_fire") places `blood`, on those cars `Explosion`; either way
//   its own capsule goes off for good.
// - Boltdestroy: destroys its own object on its first contact.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision.h"

void PlaceEffect(const eng::GameObject* effect, const eng::Collision& collision);

class Bloodeffect : public eng::Component {
  ENG_COMPONENT(Bloodeffect)
 public:
  eng::Ref<eng::GameObject> blood;
  eng::Ref<eng::GameObject> Explosion;

  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  eng::Routine Reactivestick();
};

class Bloodeffectf_Player : public eng::Component {
  ENG_COMPONENT(Bloodeffectf_Player)
 public:
  eng::Ref<eng::GameObject> blood;
  eng::Ref<eng::GameObject> Explosion;

  void OnCollisionEnter(const eng::Collision& collision) override;
};

class Boltdestroy : public eng::Component {
  ENG_COMPONENT(Boltdestroy)
 public:
  void OnCollisionEnter(const eng::Collision& collision) override;
};
