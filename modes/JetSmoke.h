#pragma once
// The jet flame flicker under the name other scenes bind; see JetFlame.
#include "modes/JetFlame.h"

class JetSmoke : public JetFlame {
  ENG_COMPONENT_NO_OPS(JetSmoke, JetFlame)
};
