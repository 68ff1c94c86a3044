/*
 * Looks for the player along four rays and, on a hit, turns the robot from patrol to attack. Awake
 * and Start fetch the two transforms that Update reads, so both have to run first.
 */
#include "combat/Enemyraycast.h"

#include "combat/Mover.h"
#include "combat/TaggedParts.h"
#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"
#include "missions/CharterScript.h"

ENG_NO_OPERATIONS(Enemyraycast, eng::Component)

void Enemyraycast::Awake() { myTransform = &transform(); }

void Enemyraycast::Start() { target = &TaggedObject("Player").transform(); }

void Enemyraycast::Update() {
  eng::Transform& self = *myTransform;
  const eng::Vector3 from = self.position();
  // Directions are taken before the loop, so a turn made for one ray does not bend the later ones.
  const struct {
    eng::Vector3 dir;
    float length;
  } rays[] = {
      {self.forward(), raydistance},
      {self.right(), kSideRay},
      {-self.right(), kSideRay},
      {-self.forward(), raydistance},
  };
  for (const auto& ray : rays) {
    eng::RaycastHit hit;
    // The first thing hit decides: a wall in front of the player hides him.
    if (!eng::Physics::Raycast(from, ray.dir, hit, ray.length) || !hit.gameObject->CompareTag("Player")) continue;
    eng::Require(GetComponent<CharterScript>()).setEnabled(false);
    eng::Require(GetComponent<eng::Animator>()).setEnabled(false);
    const eng::Vector3 to = target->position() - self.position();
    // A 0.02 s frame with `rotationSpeed` 5 covers 0.1 of the remaining angle per hit, so the turn
    // slows towards its end.
    self.setRotation(eng::Quaternion::Slerp(self.rotation(), eng::Quaternion::LookRotation(to),
                                            eng::Time::deltaTime() * static_cast<float>(rotationSpeed)));
    SwitchTagged<Mover>("Fire Enemy", true);
  }
}
