#include "modes/CoinsUpdate.h"

#include "shell/SaveKeys.h"

ENG_NO_OPERATIONS(CoinsUpdate, eng::Component)

void CoinsUpdate::Start() { SaveKeys::CreateWithZero(SaveKeys::TotalCoins, Totallcoins); }
