#include "engine/core/Program.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace eng {
void ResetProgram() {
  ResetStatics();
  Log::Clear();
}
}  // namespace eng
