#pragma once
// The collect-and-break goal: the player's car picks up items, spends them
// to smash drums, and wins at 15.
//
// PickUp (on the car, with its trigger): each scene with it starts
// `totalCollectedBottles` at 0; every frame `countText` shows "Cars:<n>".
// An entering object tagged "Pick Up" is destroyed, `Explosion` shown,
// `ExplosionClip` played once on the own audio source and the count raised;
// reaching exactly 15 calls Dia_Success, once per scene (a drum can spend the
// count below 15 and it can reach 15 again). Every entry logs the name and
// tag; one tagged "GoUp" starts a routine that logs "function call" and
// shows `ups` for 20 s.
// VelocityCollider (a trigger): stores the velocity of the entering body
// (its collider's own or nearest parent's) in `currentVelocity`; each scene
// with one starts it at zero.
// Velocityzero (a trigger): stops the entering body.
// DrumCollider (on a drum): each contact logs "bcount:<n>,loadedlevel=<i>";
// a contact of the player's car (PlayerVehicle.h) breaks the drum when the
// count allows in this build index (3: 1, 4: 2, 5 and 6: 3; never
// elsewhere): the drum destroyed, the car given `currentVelocity` back as it
// was stored, and that many items spent. Any other body meets a solid drum.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

class PickUp : public eng::Component {
  ENG_COMPONENT(PickUp)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Text> countText;
  eng::Ref<eng::GameObject> Explosion, ups;
  eng::AudioClip ExplosionClip;
  // Program static: items collected minus items spent.
  static inline eng::Static<int> totalCollectedBottles{0};
  static constexpr int kTarget = 15;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Routine goUp();
  bool succeeded_ = false;
  int shown_ = -1;  // the count the text shows
};

class VelocityCollider : public eng::Component {
  ENG_COMPONENT(VelocityCollider)
 public:
  static inline eng::Static<eng::Vector3> currentVelocity{};

  void Awake() override;
  void OnTriggerEnter(eng::Collider& other) override;
};

class Velocityzero : public eng::Component {
  ENG_COMPONENT(Velocityzero)
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

class DrumCollider : public eng::Component {
  ENG_COMPONENT(DrumCollider)
 public:
  // Items a drum costs in a build index; 0 when drums never break there.
  static int CostFor(int buildIndex);

  void OnCollisionEnter(const eng::Collision& collision) override;
};
