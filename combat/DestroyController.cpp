/*
 * Ends a projectile's flight, by its first contact or by a timer, and gives the launcher its turn
 * back. Awake() takes the turn by clearing canPlayerAttack; OnCollisionEnter() and SelfDestruct()
 * both set it again. During a slow-motion shot the view is either restored here at once or left to
 * BulletFire, which polls endSlowMotion in its Update().
 */
#include "combat/DestroyController.h"

#include "combat/BulletFire.h"
#include "combat/ShootingView.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

const eng::ClassInfo& DestroyController::StaticClass() {
  static const eng::ClassInfo info("DestroyController",
                                   {eng::Op("SelfDestruct", &DestroyController::SelfDestruct)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
constexpr float kNormalStep = 0.02f;

bool AnyTag(const eng::Collision& c, std::initializer_list<const char*> tags) {
  for (const char* t : tags)
    if (c.CompareTag(t)) return true;
  return false;
}
}  // namespace

void DestroyController::Awake() {
  endSlowMotion = false;
  canPlayerAttack = false;
  StartCoroutine(SelfDestruct(5.0f));
}

eng::Routine DestroyController::SelfDestruct(float delay) {
  co_await eng::Wait(delay);
  canPlayerAttack = true;
  eng::Destroy(&gameObject());
  if (BulletFire::slowMotionActive) EndSlowMotionView();
}

void DestroyController::EndSlowMotionView() {
  eng::Time::setTimeScale(1.0f);
  eng::Time::setFixedDeltaTime(kNormalStep);
  BulletFire::slowMotionActive = false;
  SwitchMainView(MainCameraObject(), true);
}

void DestroyController::OnCollisionEnter(const eng::Collision& collision) {
  // A projectile touching two objects would otherwise run its outcome twice.
  if (met_) return;
  met_ = true;
  canPlayerAttack = true;
  eng::Destroy(&gameObject());
  if (BulletFire::slowMotionActive) {
    if (AnyTag(collision, {"opponent", "gangester"})) {
      eng::Log::Write("Slow Motion");
      eng::Camera& action = ChildCamera(*collision.gameObject, "ActionCamera");
      action.setEnabled(true);
      eng::GameObject& player = eng::Require(eng::GameObject::FindWithTag("Player"), "no object tagged Player");
      eng::Transform& launcher = eng::Require(player.transform().Find("BulletFirePoint"), "no BulletFirePoint");
      launcher.gameObject().SendMessage("AssignGameObject", eng::Value(eng::Ref<eng::Object>(&action)));
      if (collision.CompareTag("opponent"))
        eng::Require(collision.gameObject->transform().Find("Explosion"), "the craft has no Explosion")
            .gameObject()
            .SetActive(true);
      // Returns without EndSlowMotionView(), so the slow time scale and the enemy's action camera
      // last until BulletFire's delayed restore ends them.
      endSlowMotion = true;
      return;
    }
    // For these tags the view returns at once below, and the launcher's delayed restore still
    // follows and sets the normal view again.
    if (AnyTag(collision, {"Missile", "Untagged", "Bullet"})) endSlowMotion = true;
    EndSlowMotionView();
    return;
  }
  if (!AnyTag(collision, {"opponent", "Player", "Bullet", "Missile", "gangester"}) || !Expolision) return;
  // front() on an empty list is undefined, so a contact without points shows no explosion.
  if (collision.contacts.empty()) return;
  eng::Destroy(eng::Instantiate(*Expolision, collision.contacts.front().point, eng::Quaternion::identity()), 1.0);
}
