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
    // The smallest buffer that holds it, else the smallest (which then grows).
    std::size_t fit = kept_.size(), smallest = 0;
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      const std::size_t c = kept_[i].capacity();
      if (c < kept_[smallest].capacity()) smallest = i;
      if (c >= n && (fit == kept_.size() || c < kept_[fit].capacity())) fit = i;
    }
    const std::size_t pick = fit < kept_.size() ? fit : smallest;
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
