/*
 * Two trigger callbacks and one delayed routine work through static flags shared with Corner and
 * SwatControllertest. Entry publishes the leg point first and then consumes the queued turns,
 * while exit drops both corner flags. CornerFalse is started by the name registered in
 * StaticClass, so the two strings must match.
 */
#include "modes/cornertwo.h"

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "modes/Corner.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/SwatControllertest.h"

const eng::ClassInfo& cornertwo::StaticClass() {
  static const eng::ClassInfo info("cornertwo", {eng::Op("CornerFalse", &cornertwo::CornerFalse)},
                                   &eng::Component::StaticClass());
  return info;
}

void cornertwo::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& body = other.gameObject();
  if (!body.CompareTag("Player")) return;
  eng::Log::Write("Player At corner");
  const eng::Transform* frame = body.transform().parent();
  const eng::Vector3 at = transform().position();
  // The point is stored in the space of the body's parent, so it compares directly with the body's
  // local position. A body without a parent uses the world position, which is then the same thing.
  PlayerPosDetecter::LegPoint = frame ? frame->InverseTransformPoint(at) : at;
  AtTurnPoint = true;
  if (!Corner::AtCorner) return;
  SwatControllertest& controller =
      eng::Require(PlayerAnimCont->GetComponent<SwatControllertest>(), "the turn point has no controller");
  if (SwatControllertest::moveRIGHT) {
    controller.MoveRight();
    SwatControllertest::moveRIGHT = false;
  }
  if (SwatControllertest::moveLEFT) {
    controller.MoveLeft();
    SwatControllertest::moveLEFT = false;
  }
}

void cornertwo::OnTriggerExit(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  AtTurnPoint = false;
  Corner::AtCorner = false;
  StartCoroutine("CornerFalse");
}

eng::Routine cornertwo::CornerFalse() {
  co_await eng::Wait(0.5);
  Corner::AtCorner = false;
}
