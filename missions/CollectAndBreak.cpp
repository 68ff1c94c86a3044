/*
 * Links collecting and smashing through two program-wide values. `PickUp` raises the item count
 * and `DrumCollider` spends it; `VelocityCollider` records a body's velocity, and a breaking drum
 * hands that velocity to the car. The recording trigger therefore has to be crossed before the
 * drum is hit, or the car gets an older or zero velocity.
 */
#include "missions/CollectAndBreak.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "missions/ObjectiveLookups.h"
#include "missions/PlayerVehicle.h"
#include "shell/GameDialogs_qx08.h"

const eng::ClassInfo& PickUp::StaticClass() {
  static const eng::ClassInfo info("PickUp", {eng::Op("goUp", &PickUp::goUp)}, &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(VelocityCollider, eng::Component)
ENG_NO_OPERATIONS(Velocityzero, eng::Component)
ENG_NO_OPERATIONS(DrumCollider, eng::Component)

namespace {
eng::Rigidbody* BodyOf(eng::Collider& c) { return c.gameObject().GetComponentInParent<eng::Rigidbody>(); }
}  // namespace

void PickUp::Start() { totalCollectedBottles = 0; }

// The text is rewritten only when the count it shows has changed, so a
// steady frame makes no new string.
void PickUp::Update() {
  // `shown_` starts at -1, a value the count does not take here because drums spend no more than
  // is there, so the first frame with a text writes "Cars:0".
  if (!countText || shown_ == totalCollectedBottles) return;
  shown_ = totalCollectedBottles;
  countText->text = "Cars:" + std::to_string(shown_);
}

void PickUp::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& item = other.gameObject();
  if (item.CompareTag("Pick Up")) {
    // The item's name and tag are still read further down, so this relies on the object staying
    // readable until the handler ends.
    eng::Destroy(&item);
    Explosion->SetActive(true);
    eng::Require(GetComponent<eng::AudioSource>(), "no audio source").PlayOneShot(ExplosionClip);
    totalCollectedBottles += 1;
    // Going from 14 to 15 succeeds; if a drum then takes 3 and the count climbs from 12 to 15
    // again, `succeeded_` blocks a second call.
    if (totalCollectedBottles == kTarget && !succeeded_) {
      succeeded_ = true;
      objectives::MainHub().Dia_Success();
    } else {
      // Updates the text at once instead of on the next frame.
      Update();
    }
  }
  eng::Log::Write(item.name() + " " + item.tag());
  if (item.CompareTag("GoUp")) StartCoroutine(goUp());
}

eng::Routine PickUp::goUp() {
  eng::Log::Write("function call");
  ups->SetActive(true);
  co_await eng::Wait(20.0);
  ups->SetActive(false);
}

// The value is static, so without this a velocity from an earlier scene would carry over.
void VelocityCollider::Awake() { currentVelocity = eng::Vector3{}; }

void VelocityCollider::OnTriggerEnter(eng::Collider& other) {
  if (eng::Rigidbody* body = BodyOf(other)) currentVelocity = body->velocity();
}

void Velocityzero::OnTriggerEnter(eng::Collider& other) {
  if (eng::Rigidbody* body = BodyOf(other)) body->setVelocity({});
}

int DrumCollider::CostFor(int buildIndex) {
  switch (buildIndex) {
    case 3: return 1;
    case 4: return 2;
    case 5: case 6: return 3;
    default: return 0;
  }
}

void DrumCollider::OnCollisionEnter(const eng::Collision& collision) {
  const int index = eng::SceneManager::GetActiveScene().buildIndex;
  eng::Log::Write("bcount:" + std::to_string(PickUp::totalCollectedBottles.get()) +
                  ",loadedlevel=" + std::to_string(index));
  const int cost = CostFor(index);
  // A cost of 0 must be refused by itself, since any count would cover it. In build index 4 with 5
  // items the cost is 2, so the drum breaks and 3 items remain.
  if (cost == 0 || PickUp::totalCollectedBottles < cost || !IsPlayerVehicle(collision.rigidbody)) return;
  eng::Destroy(&gameObject());
  // The impact can already have slowed the car, so the velocity recorded earlier is written back.
  collision.rigidbody->setVelocity(VelocityCollider::currentVelocity.get());
  PickUp::totalCollectedBottles -= cost;
}
