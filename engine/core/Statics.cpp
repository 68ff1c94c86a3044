/*
 * Each static joins one list when built and leaves it when destroyed; the list is made on first
 * use, so initialization order across source files does not matter.
 */
#include "engine/core/Statics.h"

#include <algorithm>

namespace eng {
namespace {
std::vector<StaticBase*>& registry() {
  static std::vector<StaticBase*> all;
  return all;
}
}  // namespace

StaticBase::StaticBase() { registry().push_back(this); }

StaticBase::~StaticBase() {
  auto& all = registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ResetStatics() {
  for (StaticBase* s : registry()) s->Reset();
}

}  // namespace eng
