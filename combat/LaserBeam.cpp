/*
 * Drives a beam whose state is one flag, laserOn, that Update reads each frame to choose between
 * open and close. A press only starts the animation and the trigger lock; actvieLaser raises the
 * flag, and a timed call lowers it again. Both branches share the line's two points and
 * currentLerpTime, which advances while the line grows and while it shrinks. It returns to zero
 * only once the line has retracted, which lets the next opening grow from the origin.
 */
#include "combat/LaserBeam.h"

#include <algorithm>

#include "combat/EnemyHealth.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"

const eng::ClassInfo& LaserBeam::StaticClass() {
  static const eng::ClassInfo info("LaserBeam",
                                   {eng::Op("actvieLaser", &LaserBeam::actvieLaser),
                                    eng::Op("deactiveLaser", &LaserBeam::deactiveLaser),
                                    eng::Op("enableFiring", &LaserBeam::enableFiring)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
// The ray works in x and y only. Points converted back get z 0, whatever z the ray's origin has.
eng::Vector2 Flat(const eng::Vector3& v) { return {v.x, v.y}; }
eng::Vector3 Point(const eng::Vector2& v) { return {v.x, v.y, 0.0f}; }
}  // namespace

void LaserBeam::Awake() {
  lineRenderer = GetComponent<eng::LineRenderer>();
  theAnimator = GetComponent<eng::Animator>();
}

void LaserBeam::Start() {
  lineRenderer->setEnabled(false);
  lineRenderer->sortingOrder = 5;
}

void LaserBeam::Update() {
  if (eng::Input::GetMouseButtonDown(0) && canFire) {
    theAnimator->SetBool("startLaser", true);
    canFire = false;
    // The lock counts from the press, not from the beam's opening: a rayDuration of 3 allows the
    // next shot 5 s after the press.
    Invoke("enableFiring", rayDuration + 2.0f);
  }
  if (laserOn)
    open();
  else
    close();
}

void LaserBeam::actvieLaser() {
  laserOn = true;
  Invoke("deactiveLaser", rayDuration);
}

void LaserBeam::deactiveLaser() {
  theAnimator->SetBool("startLaser", false);
  laserOn = false;
}

void LaserBeam::enableFiring() { canFire = true; }

// The cap keeps currentLerpTime / lerpTime at 1 or below, however long the beam stays in one
// state.
void LaserBeam::advanceLerp() {
  currentLerpTime = std::min(currentLerpTime + eng::Time::deltaTime(), lerpTime);
}

void LaserBeam::placeGlow(float localY) {
  eng::Transform& glow = *laserGlow;
  if (!glow.gameObject().activeSelf()) glow.gameObject().SetActive(true);
  eng::Vector3 local = glow.localPosition();
  local.y = localY;
  glow.setLocalPosition(local);
}

void LaserBeam::open() {
  const eng::Vector3 begin = rayBeginPos->position();
  endPos = {begin.x, transform().position().y + maxLaserSize};
  eng::LineRenderer& line = *lineRenderer;
  line.setEnabled(true);
  line.setPositionCount(2);
  const eng::RaycastHit2D hit = eng::Physics2D::Raycast(Flat(begin), eng::Vector2::up(), maxLaserSize, enemyHitLayer);
  // One melt effect serves a whole opening; close() clears the reference, so the next opening
  // makes a new one.
  if (!meltParticle) {
    meltParticle = eng::Instantiate(*laserMeltEmitter, begin, eng::Quaternion::identity());
    meltParticle->transform().SetParent(&transform());
  }
  line.SetPosition(0, begin);
  if (!hit) {
    if (hitParticle) eng::Destroy(hitParticle.get());
    hitParticle = nullptr;
    advanceLerp();
    line.SetPosition(1, Point(eng::Vector2::Lerp(Flat(begin), endPos, 3.0f * currentLerpTime / lerpTime)));
    advanceLerp();
    const float t = currentLerpTime / lerpTime;
    // Interpolates the marker's local y from maxLaserSize to endPos.y + maxLaserSize *
    // laserGlowMultiplier. With size 10, multiplier 0.5 and endPos.y 12 it runs from 10 to 17,
    // passing 13.5 at t = 0.5.
    placeGlow(maxLaserSize + (endPos.y + maxLaserSize * laserGlowMultiplier - maxLaserSize) * std::clamp(t, 0.0f, 1.0f));
    return;
  }
  line.SetPosition(1, Point(hit.point));
  placeGlow(hit.distance * kGlowPerUnit);
  if (!hitParticle) hitParticle = eng::Instantiate(*laserHitEmitter, Point(hit.point), eng::Quaternion::identity());
  hitParticle->transform().setPosition(Point(hit.point));
  // Damage is applied once per frame of contact and is not scaled by frame time.
  if (hit.gameObject->CompareTag("Enemy")) eng::Require(hit.gameObject->GetComponent<EnemyHealth>()).giveDamage(static_cast<float>(laserDamage));
}

void LaserBeam::close() {
  if (hitParticle) eng::Destroy(hitParticle.get());
  if (meltParticle) eng::Destroy(meltParticle.get());
  hitParticle = nullptr;
  meltParticle = nullptr;
  eng::LineRenderer& line = *lineRenderer;
  if (line.positionCount() >= 2) {
    const eng::Vector3 from = line.GetPosition(0);
    const eng::Vector3 to = line.GetPosition(1);
    length = eng::Vector3::Distance(from, to);
    advanceLerp();
    if (length <= kRetracted) {
      line.setEnabled(false);
      currentLerpTime = 0.0f;
    } else {
      // The fraction applies to what is left of the line, so the shrinking speeds up: with
      // lerpTime 1 and 0.1 s frames counted from zero, length 10 becomes 9, then 7.2.
      line.SetPosition(1, eng::Vector3::Lerp(to, from, currentLerpTime / lerpTime));
    }
  }
  if (eng::Transform* glow = laserGlow.get()) glow->gameObject().SetActive(false);
}
