#include "engine/core/StringSpares.h"

namespace eng {
namespace {
// What a string holds in its own small buffer.
std::size_t smallCapacity() { return std::string().capacity(); }
}  // namespace

StringSpares::StringSpares() { kept_.reserve(kKept); }

std::string StringSpares::Make(std::string_view first, std::string_view second) {
  const std::size_t n = first.size() + second.size();
  std::string out;
  if (n > smallCapacity() && !kept_.empty()) {
    // The newest buffer that holds it, else the newest (which then grows).
    std::size_t pick = kept_.size() - 1;
    for (std::size_t i = kept_.size(); i-- > 0;)
      if (kept_[i].capacity() >= n) {
        pick = i;
        break;
      }
    if (pick + 1 != kept_.size()) kept_[pick].swap(kept_.back());
    out = std::move(kept_.back());
    kept_.pop_back();
  }
  out.reserve(n);
  out.append(first).append(second);
  return out;
}

void StringSpares::Keep(std::string&& s) {
  if (s.capacity() <= smallCapacity() || kept_.size() >= kKept) return;
  s.clear();
  kept_.push_back(std::move(s));
}

}  // namespace eng
