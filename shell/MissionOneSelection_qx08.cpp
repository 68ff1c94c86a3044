#include "shell/MissionOneSelection_qx08.h"

ENG_NO_OPERATIONS(MissionOneSelection_qx08, eng::Component)
