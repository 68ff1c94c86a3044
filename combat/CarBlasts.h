#pragma once
// Contacts that blow up or stop cars.
// - Boom: a contact with a car named "Sport Coupe", "Car White", "Car blue"
//   or "Car Light Blue" moves `Explosion` to the car, destroys the car, shows
//   `Explosion`, plays `ExplosionClip` once on its own audio source and, 2 s
//   of game time later (`missionfailed`), shows `MissionFailed`. Other
//   contacts change nothing.
// - Fires: any contact shows `Explosion` and plays `ExplosionClip` once.
// - Cardestroy: every contact logs "collider nameeeee=<name>" (and, from an
//   object tagged "bolt", "collider nameee=<name>"); one tagged "hit_car1",
//   "hit_car2" or "Player" stops its own CharterScript, so the car halts.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Boom : public eng::Component {
  ENG_COMPONENT(Boom)
 public:
  eng::Ref<eng::GameObject> Explosion, MissionFailed;
  eng::AudioClip ExplosionClip;

  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  eng::Routine missionfailed();
};

class Fires : public eng::Component {
  ENG_COMPONENT(Fires)
 public:
  eng::Ref<eng::GameObject> Explosion;
  eng::AudioClip ExplosionClip;

  void OnCollisionEnter(const eng::Collision& collision) override;
};

class Cardestroy : public eng::Component {
  ENG_COMPONENT(Cardestroy)
 public:
  void OnCollisionEnter(const eng::Collision& collision) override;
};
