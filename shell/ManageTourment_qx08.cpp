#include "shell/ManageTourment_qx08.h"

ENG_NO_OPERATIONS(ManageTourment_qx08, eng::Component)
