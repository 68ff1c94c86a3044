#pragma once
// The buffers of ended strings, kept for new ones: a string too long for its
// own small buffer is made in a kept buffer that holds it, so names and tags
// made over and over (the copies Instantiate makes) allocate nothing once
// enough buffers have come back. At most kKept buffers are kept; a string
// that fits the small buffer never takes or gives one.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class StringSpares {
 public:
  static constexpr std::size_t kKept = 256;

  StringSpares();
  // first followed by second.
  std::string Make(std::string_view first, std::string_view second = {});
  // Takes the buffer of a string that is done with.
  void Keep(std::string&& s);
  std::size_t kept() const { return kept_.size(); }

 private:
  std::vector<std::string> kept_;
};

}  // namespace eng
