/*
 * Registers the counter component, which has no operations callable by name.
 */
#include "shell/GameController.h"

ENG_NO_OPERATIONS(GameController, eng::Component)
