#pragma once
// The second cut-scene figure's clip player: as Anim, on its own object.
#include "shell/Anim.h"

class AnimBro : public Anim {
  ENG_COMPONENT(AnimBro)
};
