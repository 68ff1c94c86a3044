#include "engine/ui/Text.h"

namespace eng {
ENG_NO_OPERATIONS(Text, Component)
}  // namespace eng
