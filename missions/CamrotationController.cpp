/*
 * Swings its object back and forth by flipping the sign of the Speed that CamRotater reads on the
 * same object.
 */
#include "missions/CamrotationController.h"

#include "engine/core/GameObject.h"
#include "missions/CamRotater.h"

const eng::ClassInfo& CamrotationController::StaticClass() {
  static const eng::ClassInfo info("CamrotationController", {eng::Op("sweep", &CamrotationController::sweep)},
                                   &eng::Component::StaticClass());
  return info;
}

void CamrotationController::Start() {
  if (GetComponent<CamRotater>()) StartCoroutine(sweep());
}

eng::Routine CamrotationController::sweep() {
  co_await eng::Wait(0.0);
  // Looked up at each step, so a rotater removed mid-sweep is not touched.
  auto set = [this](float s) {
    if (auto* r = GetComponent<CamRotater>()) r->Speed = s;
  };
  set(-speed);
  for (;;) {
    // Each leg lasts `time`: with speed 10 and time 3 the object turns 30 degrees one way, then 30
    // back.
    co_await eng::Wait(time);
    set(speed);
    co_await eng::Wait(time);
    set(-speed);
  }
}
