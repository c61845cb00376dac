#pragma once

// The content fingerprints of the user-data storage, the offers and mail inboxes and the
// game-lock data: the MD5 digest of the content written as 32 characters by GetHexString.
//
// GetHexString is not hexadecimal: per byte it writes the lower-case hex digit of the high four
// bits, then "g" when the bit of value 16 is set and "0" when it is clear (bytes 00, 1F, AB and
// FF give "00", "1g", "a0" and "fg"). Fingerprints already stored in this form are compared with
// new ones, so the form must not change.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Loomwork {

class MD5HashUtils {
public:
    // "" for an empty text; otherwise the fingerprint of the text's UTF-8 bytes.
    static std::string CalculateHash(std::string_view text);

    // "" for absent bytes; otherwise the fingerprint of the bytes (also of none at all).
    static std::string CalculateHash(std::optional<std::span<const std::uint8_t>> bytes);

    static std::string GetHexString(std::span<const std::uint8_t> bytes);
};

}  // namespace Loomwork
