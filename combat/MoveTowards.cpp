/*
 * Moves an object along a list of waypoints, with pointCount as the index of the next one and as
 * the end marker once it equals the list's size. Update picks the target, counts a waypoint as
 * passed, runs pathEnd if the list is used up, and only then turns and steps. Cut-scene movers
 * work together through the scene: a gangster hides itself in pathEnd, and the car's rideAlong
 * counts the hidden ones among its children until it may drive. Movement also waits for the shared
 * isMissionStarted flag.
 */
#include "combat/MoveTowards.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "combat/EnemyController.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "missions/LookAtComponents.h"
#include "modes/startmission_qx08.h"
#include "player/SmoothFollow.h"
#include "shell/AnimationScene.h"
#include "shell/TimeController.h"

ENG_NO_OPERATIONS(MoveTowards, eng::Component)

namespace {
constexpr float kPassDistance = 0.5f;

// Logs `text` followed by `n`, without allocating.
void LogCount(const char* text, int n) {
  char line[48];
  const int len = std::snprintf(line, sizeof line, "%s%d", text, n);
  // snprintf returns the length the full text would need, or a negative number on error, so the
  // length is held between 0 and the 47 characters that fit.
  eng::Log::Write(std::string_view(line, static_cast<size_t>(std::max(0, std::min(len, int(sizeof line) - 1)))));
}
}  // namespace

eng::GameObject* GunmanGun(const eng::GameObject& gunman) {
  const eng::Transform* t = &gunman.transform();
  for (int depth = 0; depth < 3; ++depth) {
    // A missing level ends the walk with null, so callers have to handle a gunman without a gun.
    if (t->childCount() == 0) return nullptr;
    t = &t->GetChild(0);
  }
  return &t->gameObject();
}

void MoveTowards::Start() {
  eng::Time::setTimeScale(1.0f);
  TimeController::isAttackMode = false;
  pointCount = 0;
  if (eng::SceneManager::GetActiveScene().name == "AnimationScene") startmission_qx08::isMissionStarted = true;
  if (!MovingPoints) return;
  points_.clear();
  for (eng::Transform* p : MovingPoints->children()) points_.emplace_back(p);
}

void MoveTowards::rideAlong() {
  LogCount("Point of CAR", pointCount);
  if (pointCount == 2) Explosion->SetActive(true);
  if (pointCount == 3) {
    eng::GameObject& cam = eng::Require(eng::GameObject::Find("MainCamera"), "no object named MainCamera");
    eng::Require(cam.GetComponent<SmoothFollow>(), "no SmoothFollow on MainCamera").setEnabled(true);
  }
  for (eng::Transform* child : transform().children()) {
    eng::GameObject& rider = child->gameObject();
    if (rider.CompareTag("AnimatedGangester") && !rider.activeSelf()) {
      ++unActiveChildObjects;
      // Changing the tag keeps the same hidden rider from being counted again next frame. With
      // maxGangesterRide 3, the car starts in the frame that finds the third one.
      rider.setTag("Untagged");
    }
  }
  LogCount("DeAcriveChild", unActiveChildObjects);
  if (unActiveChildObjects == maxGangesterRide) isMove = true;
}

void MoveTowards::pathEnd() {
  eng::GameObject& self = gameObject();
  if (self.CompareTag("opponent")) {
    isMove = false;
    transform().GetChild(3).gameObject().SetActive(true);
    transform().GetChild(4).gameObject().SetActive(true);
  }
  if (self.CompareTag("AnimatedGangester")) {
    LogCount("Point of Gangester", pointCount);
    self.SetActive(false);
  }
  // A car without waypoints gets here every frame, since 0 equals 0; the check keeps it from
  // calling Play each time.
  if (self.CompareTag("AnimatedCar") && !points_.empty()) {
    eng::GameObject& cam = eng::Require(eng::GameObject::Find("MainCamera"), "no object named MainCamera");
    eng::Require(cam.GetComponent<AnimationScene>(), "no cut-scene on MainCamera").Play();
  }
  // Reset only after the tag steps above, and before the enemy part, whose early returns would
  // otherwise skip it.
  pointCount = 0;
  EnemyController* enemy = GetComponent<EnemyController>();
  if (!enemy) return;
  if (enemy->isDead) {
    eng::Require(GunmanGun(self), "the enemy has no gun").SetActive(false);
    return;
  }
  if (!self.CompareTag("gangester")) return;
  isMove = false;
  eng::Require(GetComponent<eng::Animation>(), "the gunman has no animation").CrossFade("shoot");
  eng::Require(GetComponent<Lookat>(), "the gunman has no Lookat").setEnabled(true);
  eng::Require(GunmanGun(self), "the gunman has no gun").SetActive(true);
}

void MoveTowards::Update() {
  if (gameObject().CompareTag("AnimatedCar")) rideAlong();
  // In range only: an end-of-path step stopped by a missing part leaves
  // pointCount at the end until it completes.
  if (pointCount < waypointCount()) target = points_[static_cast<size_t>(pointCount)].get();
  if (isMove && target) {
    distance = eng::Vector3::Distance(transform().position(), target->position());
    // At most one waypoint is passed per frame, and target is not refreshed until the next. With
    // three waypoints, passing index 2 makes pointCount 3, pathEnd sets it to 0, and this frame's
    // step still heads for the third.
    if (distance < kPassDistance && pointCount < waypointCount()) ++pointCount;
  }
  if (pointCount == waypointCount()) pathEnd();
  // isMove is read again because pathEnd may just have cleared it, which stops the object in the
  // same frame.
  if (!isMove || !startmission_qx08::isMissionStarted || !target) return;
  const float dt = eng::Time::deltaTime();
  const eng::Vector3 to = target->position() - transform().position();
  // A zero vector gives no direction to look in, so the rotation is left alone when the object is
  // exactly on the target.
  if (to.sqrMagnitude() > 0.0f)
    transform().setRotation(
        eng::Quaternion::Slerp(transform().rotation(), eng::Quaternion::LookRotation(to), dt * damping));
  transform().setPosition(eng::Vector3::MoveTowards(transform().position(), target->position(), moveSpeed * dt));
}
