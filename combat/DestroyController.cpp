#include "combat/DestroyController.h"

ENG_NO_OPERATIONS(DestroyController, eng::Component)
