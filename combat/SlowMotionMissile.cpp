/*
 * Watches what the object points at and keeps a shared flag for slow-motion shots. The flag is
 * static, so it is one value for all instances and persists between frames until a ray hit or
 * Start changes it.
 */
#include "combat/SlowMotionMissile.h"

#include "combat/BulletFire.h"
#include "combat/EnemyController.h"
#include "combat/MoveTowards.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Physics.h"

ENG_NO_OPERATIONS(SlowMotionMissile, eng::Component)

void SlowMotionMissile::Start() { slowMotionSet = false; }

void SlowMotionMissile::Update() {
  eng::RaycastHit hit;
  if (eng::Physics::Raycast(transform().position(), transform().forward(), hit)) {
    eng::GameObject& aimed = *hit.gameObject;
    const bool craft = aimed.CompareTag("opponent");
    if (craft || aimed.CompareTag("gangester")) {
      const EnemyController& enemy =
          eng::Require(aimed.GetComponent<EnemyController>(), "the aimed enemy has no EnemyController");
      // This only raises the flag. At health 0.3 a "gangester" sets it, while an "opponent" leaves
      // it unchanged until 0.2.
      if (enemy.health() <= (craft ? 0.2f : 0.5f)) slowMotionSet = true;
      if (BulletFire::slowMotionActive)
        if (auto* mover = aimed.GetComponent<MoveTowards>()) mover->setEnabled(false);
    } else {
      slowMotionSet = false;
    }
  }
  eng::Log::Write(slowMotionSet ? "Slow Motion State :True" : "Slow Motion State :False");
}
