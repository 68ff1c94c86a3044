/*
 * Resets statics first, then the random seed, and empties the log last.
 */
#include "engine/core/Program.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/math/Random.h"

namespace eng {
void ResetProgram() {
  ResetStatics();
  Random::InitState(Random::kDefaultSeed);
  Log::Clear();
}
}  // namespace eng
