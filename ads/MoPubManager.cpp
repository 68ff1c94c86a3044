/*
 * Holds data only: the component adds no behaviour to adUnitId.
 */
#include "ads/MoPubManager.h"

ENG_NO_OPERATIONS(MoPubManager, eng::Component)
