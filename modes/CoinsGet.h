#pragma once
// A coin of the run. The coin object also carries its trigger capsule, a mesh
// renderer, the pickup sound's audio source, the idle animator, a disabled
// lookatplayer aimed at the runner and a disabled PlayerMover (the pull's
// flight speed).
// - Start: `CoinPos` = the coin's world position.
// - Every frame: a coin more than `Pdistance` from the object tagged "Player"
//   is not drawn; within it, it is drawn unless collected. Only the look
//   changes: a far coin is still collected.
// - Entry of the object named "magnet collider": the pull (animator off,
//   look-at and mover on) and "magnetcoinfalse" (1.4 s: mesh hidden and a
//   second "cointrue"). A pulled coin not yet collected comes back into view
//   through the culling.
// - Entry of an object tagged "Player" (tested after the pull): one coin
//   counted, the coin collected (collider and mesh off, effect for 0.1 s,
//   sound), put back at `CoinPos` with the pull switched off, and back in
//   play 10 s later through "cointrue".
// All waits are in scaled seconds.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

class CoinsGet : public eng::Component {
  ENG_COMPONENT(CoinsGet)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> PlayerCoinanim;  // no code reads it
  eng::Ref<eng::GameObject> PlayerCoinparticle;
  eng::Vector3 CoinPos;
  // Collected and not yet back.
  bool Getcoin = false;
  // Distance within which the coin is drawn.
  float Pdistance = 120.0f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

  // Routines, started by name.
  eng::Routine magnetcoinfalse();
  eng::Routine coinFalse();
  eng::Routine cointrue();
  eng::Routine PlaerCoinFalse();

 private:
  void pull(bool on);
  void setDrawn(bool on);

  // The runner found by its tag, kept while it keeps the tag.
  eng::Ref<eng::GameObject> runner_;
  eng::Ref<eng::Renderer> look_;
};
