#include "player/PlayerPosition_qx08.h"

ENG_NO_OPERATIONS(PlayerPosition_qx08, eng::Component)
