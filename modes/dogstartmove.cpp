/*
 * One component plays several roles, and the object's own name picks the role on each call.
 * IsRivalName is the shared test, used both for the object itself and for whatever enters its
 * trigger.
 */
#include "modes/dogstartmove.h"

#include "engine/anim/Animator.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(dogstartmove, eng::Component)

namespace {
eng::Animator& animatorOf(const eng::GameObject& o) {
  return eng::Require(o.GetComponent<eng::Animator>(), "no animator on a race dog");
}
}  // namespace

bool dogstartmove::IsRivalName(std::string_view name) {
  // The length is tested first, so name[3] is in range. "Dog7" passes, while "Dog8" and "Dog10"
  // fail.
  return name.size() == 4 && name.substr(0, 3) == "Dog" && name[3] >= '1' && name[3] <= '7';
}

void dogstartmove::Update() {
  if (!IsRivalName(gameObject().name())) return;
  eng::Transform& t = transform();
  t.setPosition(t.position() + t.forward() * (speed * eng::Time::deltaTime()));
}

void dogstartmove::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& dog = other.gameObject();
  const std::string& own = gameObject().name();
  if (own == "Startpoint" && IsRivalName(other.name())) {
    // A rival without a walker is accepted here, but its animator is required.
    if (auto* walker = dog.GetComponent<dogstartmove>()) walker->setEnabled(false);
    animatorOf(dog).Play("Idle");
    animatorOf(*Gate1).setEnabled(true);
  } else if (own == "Jumpp" && (IsRivalName(other.name()) || other.CompareTag("Player"))) {
    animatorOf(dog).Play("Jump");
  }
}
