#pragma once
// Base64 text <-> bytes (standard alphabet, '=' padding).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::crypto {

// Decodes Base64 text. Line breaks (CR, LF) anywhere are ignored; any other
// character outside the alphabet, misplaced '=' or a length that is not a
// multiple of four gives nullopt. Empty text decodes to no bytes.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

// One line of Base64 text, padded, no line breaks.
std::string Base64Encode(const std::vector<uint8_t>& bytes);

}  // namespace eng::crypto
