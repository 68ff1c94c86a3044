#pragma once
// A second countdown ring with the same fields and behaviour as magnetbar;
// nothing switches or reads it, it runs where a scene has it enabled.
#include "modes/CountdownRing.h"

class scoremultiplier : public CountdownRing {
  ENG_COMPONENT_NO_OPS(scoremultiplier, CountdownRing)
};
