#pragma once

// Base64 text of bytes: the standard alphabet with '=' padding and no line breaks, and the URL
// form (with '-' and '_', no padding) that web tokens use.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);

inline std::string Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Throws FormatException for a character outside the alphabet, a wrong length or misplaced '='.
std::vector<std::uint8_t> Decode(std::string_view text);

std::string EncodeUrl(std::span<const std::uint8_t> bytes);

// The URL form, padded or not; throws FormatException as Decode.
std::vector<std::uint8_t> DecodeUrl(std::string_view text);

}  // namespace Runtime::Base64
