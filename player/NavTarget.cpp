/*
 * Registers the component without named operations; its state is all static.
 */
#include "player/NavTarget.h"

ENG_NO_OPERATIONS(NavTarget, eng::Component)
