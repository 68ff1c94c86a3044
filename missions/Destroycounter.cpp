#include "missions/Destroycounter.h"

ENG_NO_OPERATIONS(Destroycounter, eng::Component)
