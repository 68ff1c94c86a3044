#include "player/ThirdPersonOrbitCam.h"

ENG_NO_OPERATIONS(ThirdPersonOrbitCam, eng::Component)
