#include "modes/SwatControllertest.h"

ENG_NO_OPERATIONS(SwatControllertest, eng::Component)
