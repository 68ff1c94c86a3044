/*
 * Registers the marker component with no operations of its own.
 */
#include "shell/Start_game.h"

ENG_NO_OPERATIONS(Start_game, eng::Component)
