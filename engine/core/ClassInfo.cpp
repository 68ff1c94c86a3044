/*
 * Indexes a class's members by name once, then resolves lookups there before climbing the base
 * chain.
 */
#include "engine/core/ClassInfo.h"

namespace eng {

ClassInfo::ClassInfo(std::string name, std::vector<Member> members, const ClassInfo* base)
    : name_(std::move(name)), members_(std::move(members)), base_(base) {
  // emplace keeps the first entry, so the earlier of two members with the same name wins.
  for (size_t i = 0; i < members_.size(); ++i) index_.emplace(members_[i].name, i);
}

const Member* ClassInfo::Find(std::string_view name) const {
  auto it = index_.find(name);
  if (it != index_.end()) return &members_[it->second];
  return base_ ? base_->Find(name) : nullptr;
}

}  // namespace eng
