#pragma once
// A launcher projectile (bullet or missile): one is in flight at a time.
//
// On coming into being: endSlowMotion false, canPlayerAttack false, and
// SelfDestruct(5). SelfDestruct: 5 s of game time later canPlayerAttack is
// true, a slow-motion shot still under way is ended as a scenery hit ends it
// (below, without endSlowMotion), and the projectile goes.
// First contact: canPlayerAttack true; then
// - during a slow-motion shot (BulletFire::slowMotionActive), by the tag the
//   step saw: "opponent"/"gangester": its "ActionCamera" camera on, handed to
//   the launcher "BulletFirePoint" under "Player" (AssignGameObject), an
//   "opponent" shows its "Explosion", endSlowMotion true; "Missile",
//   "Untagged", "Bullet": endSlowMotion true and the normal view back (time
//   scale 1, physics step 0.02 s, slowMotionActive false, the camera of "Main
//   Camera" on, the hub's ShowUI); any other tag: the normal view back;
// - otherwise on "opponent", "Player", "Bullet", "Missile" or "gangester" an
//   Expolision copy at the first contact point for 1 s;
// and the projectile goes at once, its ride-along camera with it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collision.h"

class DestroyController : public eng::Component {
  ENG_COMPONENT(DestroyController)
 public:
  // Scene-editor field.
  eng::Ref<eng::GameObject> Expolision;

  // True while no launcher projectile is in flight.
  static inline eng::Static<bool> canPlayerAttack{true};
  // A slow-motion shot has met its enemy (the launcher's restore is due).
  static inline eng::Static<bool> endSlowMotion{false};

  void Awake() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  eng::Routine SelfDestruct(float delay);

  // The normal view after a slow-motion shot that met no enemy.
  static void EndSlowMotionView();

 private:
  bool met_ = false;
};
