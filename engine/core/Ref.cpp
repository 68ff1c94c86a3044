#include "engine/core/Ref.h"

namespace eng::detail {
namespace {
const std::unordered_map<const Object*, Object*>* g_remap = nullptr;
}
const std::unordered_map<const Object*, Object*>* CurrentRemap() { return g_remap; }
void SetCurrentRemap(const std::unordered_map<const Object*, Object*>* map) { g_remap = map; }
void ThrowMissing(const char* what) { throw MissingReference(what); }
}  // namespace eng::detail
