#pragma once
// The jet flame flicker under the name some scenes bind; see JetFlame.
#include "modes/JetFlame.h"

class SmokeJet : public JetFlame {
  ENG_COMPONENT_NO_OPS(SmokeJet, JetFlame)
};
