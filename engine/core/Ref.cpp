/*
 * Holds the one remap in force and looks up copies in it by binary search; the pairs stay the
 * caller's, so they must outlive their use here.
 */
#include "engine/core/Ref.h"

#include <algorithm>

namespace eng::detail {
namespace {
const RemapPairs* g_remap = nullptr;
}
void SetCurrentRemap(const RemapPairs* sorted) { g_remap = sorted; }
Object* Remapped(const Object* o) {
  if (!g_remap) return nullptr;
  auto it = std::lower_bound(g_remap->begin(), g_remap->end(), o,
                             [](const auto& pair, const Object* key) { return pair.first < key; });
  return it != g_remap->end() && it->first == o ? it->second : nullptr;
}
void ThrowMissing(const char* what) { throw MissingReference(what); }
}  // namespace eng::detail
