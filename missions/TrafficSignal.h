#pragma once
// A traffic light. From scene start a repeating timer steps its phase first
// after 1 s, then every 7.5 s: `a` shows red, `b` yellow, `c` green, one lamp
// on and the others off; the barrier `gameOverCol` is on with red and
// yellow, off with green. Exactly one phase bool is true (`a` at creation).
// So red from 1 s to 8.5 s, yellow to 16 s, green to 23.5 s, and round again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TrafficSignal : public eng::Component {
  ENG_COMPONENT(TrafficSignal)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> redLight, yellowLight, greenLight, gameOverCol;
  // Run-time state: the phase.
  bool a = true, b = false, c = false;

  static constexpr double kFirstStep = 1.0;
  static constexpr double kPhase = 7.5;

  void Start() override;
  void PhaseStep();

 private:
  void show(bool red, bool yellow, bool green);
};
