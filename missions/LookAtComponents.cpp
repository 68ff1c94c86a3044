/*
 * Turns scene objects frame by frame, carrying nothing over from one frame to the next. Four of
 * the updates go through Face, which hands the target's position to FaceTarget; the other two
 * write a rotation outright, one local and one world.
 */
#include "missions/LookAtComponents.h"

#include "combat/FaceTarget.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

ENG_NO_OPERATIONS(Lookat, eng::Component)
ENG_NO_OPERATIONS(lookatcar, eng::Component)
ENG_NO_OPERATIONS(lookatenemy, eng::Component)
ENG_NO_OPERATIONS(TargetPod, eng::Component)
ENG_NO_OPERATIONS(helilocalrotation, eng::Component)
ENG_NO_OPERATIONS(BillBoard, eng::Component)

namespace {
void Face(eng::Transform* turned, const eng::Transform* target) {
  if (turned && target) FaceTarget(*turned, target->position());
}
// Lets an object reference feed Face, whose null check then covers a missing object too.
const eng::Transform* Of(const eng::Ref<eng::GameObject>& o) {
  eng::GameObject* g = o.get();
  return g ? &g->transform() : nullptr;
}
}  // namespace

void Lookat::Update() { Face(&transform(), Of(player)); }
void lookatcar::Update() { Face(enemy.get(), playercar.get()); }
void lookatenemy::Update() { Face(enemy.get(), target.get()); }
void TargetPod::Update() { Face(&transform(), Of(arrowTarget)); }
void helilocalrotation::Update() { transform().setLocalRotation(eng::Quaternion::identity()); }

void BillBoard::Update() {
  // The main camera is fetched anew each frame, so a change of camera is followed at once; with
  // none, the rotation stays.
  if (eng::Camera* cam = eng::Camera::main()) transform().setRotation(cam->transform().rotation());
}
