/*
 * Registers a component that has no operations and no behaviour.
 */
#include "player/ExitDriver_Player.h"

ENG_NO_OPERATIONS(ExitDriver_Player, eng::Component)
