/*
 * Inherits `play` from Anim and registers no operations of its own.
 */
#include "shell/AnimBro.h"

ENG_NO_OPERATIONS(AnimBro, Anim)
