#include "shell/TimeController.h"

ENG_NO_OPERATIONS(TimeController, eng::Component)
