#pragma once

// One code point and its bidirectional category, as the "UnicodeTable" resource stores it: the
// code as a little-endian signed 32-bit number, then the category as one byte.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ui/widgets/localization/bidirectional_category.h"

namespace Loomwork::Localization::Unicode {

struct UnicodeTableRecord {
    static constexpr std::size_t kSize = 5;

    std::int32_t Code = 0;
    Unicode::BidirectionalCategory BidirectionalCategory = BidirectionalCategory::Undefined;

    // Reads one record from the front of `bytes` and drops it from there; EndOfStreamException
    // when fewer than five bytes are left.
    static UnicodeTableRecord Read(std::span<const std::uint8_t>& bytes);

    void Write(std::vector<std::uint8_t>& out) const;

    // One line of UnicodeData.txt: field 0 is the code in hexadecimal, field 4 the bidirectional
    // class ("L", "R", "AL"; any other is Undefined). FormatException for a line without them.
    static UnicodeTableRecord Parse(std::string_view line);

    bool operator==(const UnicodeTableRecord&) const = default;
};

// A little-endian signed 32-bit number from the front of `bytes`, dropped from there;
// EndOfStreamException when fewer than four bytes are left.
std::int32_t ReadInt32(std::span<const std::uint8_t>& bytes);

void WriteInt32(std::vector<std::uint8_t>& out, std::int32_t value);

}  // namespace Loomwork::Localization::Unicode
