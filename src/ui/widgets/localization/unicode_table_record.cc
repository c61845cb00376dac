/*
 * Converts one record between three forms: the struct, its five stored bytes and a line of
 * database text. The readers take a span by reference and move it past what they read, so
 * consecutive calls walk through a buffer; the writers append to theirs in the same byte order.
 */
#include "ui/widgets/localization/unicode_table_record.h"

#include <charconv>
#include <string>

#include "platform/runtime/exception.h"

namespace Loomwork::Localization::Unicode {

std::int32_t ReadInt32(std::span<const std::uint8_t>& bytes) {
    if (bytes.size() < 4) {
        throw Runtime::EndOfStreamException();
    }
    // Each byte is widened to unsigned before shifting, so a high top byte never shifts into the
    // sign of an int.
    std::uint32_t value =
        static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8
        | static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    bytes = bytes.subspan(4);
    return static_cast<std::int32_t>(value);
}

void WriteInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first, whatever the machine's own order: 1488 (0x5D0) is written as D0 05 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

UnicodeTableRecord UnicodeTableRecord::Read(std::span<const std::uint8_t>& bytes) {
    // Checks the whole record up front, so a truncated one leaves the span where it was.
    if (bytes.size() < kSize) {
        throw Runtime::EndOfStreamException();
    }
    UnicodeTableRecord record;
    record.Code = ReadInt32(bytes);
    record.BidirectionalCategory = static_cast<Unicode::BidirectionalCategory>(bytes[0]);
    bytes = bytes.subspan(1);
    return record;
}

void UnicodeTableRecord::Write(std::vector<std::uint8_t>& out) const {
    WriteInt32(out, Code);
    out.push_back(static_cast<std::uint8_t>(BidirectionalCategory));
}

UnicodeTableRecord UnicodeTableRecord::Parse(std::string_view line) {
    // Only the first five fields are cut out, and each must end in a semicolon; the rest of the
    // line is not looked at.
    std::string_view fields[5];
    std::size_t start = 0;
    for (std::string_view& field : fields) {
        std::size_t end = line.find(';', start);
        if (end == std::string_view::npos) {
            throw Runtime::FormatException("Not a UnicodeData.txt line: " + std::string(line));
        }
        field = line.substr(start, end - start);
        start = end + 1;
    }
    UnicodeTableRecord record;
    auto [end, error] =
        std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), record.Code, 16);
    // The number must fill the whole field: "05D0" gives 1488, while "05D0x" stops early and
    // fails, as does an empty field.
    if (error != std::errc() || end != fields[0].data() + fields[0].size()) {
        throw Runtime::FormatException("Not a UnicodeData.txt line: " + std::string(line));
    }
    std::string_view bidiClass = fields[4];
    record.BidirectionalCategory = bidiClass == "L"    ? BidirectionalCategory::LeftToRight
                                   : bidiClass == "R"  ? BidirectionalCategory::RightToLeft
                                   : bidiClass == "AL" ? BidirectionalCategory::RightToLeftArabic
                                                       : BidirectionalCategory::Undefined;
    return record;
}

}  // namespace Loomwork::Localization::Unicode
