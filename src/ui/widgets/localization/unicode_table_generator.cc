/*
 * Turns the database text into the binary form that UnicodeTable::Read accepts, in two passes:
 * lines are parsed and filtered into a list, then the header and records are written. The list is
 * needed because the count precedes the records.
 */
#include "ui/widgets/localization/unicode_table_generator.h"

#include "ui/widgets/localization/unicode_table.h"
#include "ui/widgets/localization/unicode_table_record.h"

namespace Loomwork::Localization::Unicode {

std::vector<std::uint8_t> GenerateUnicodeTable(std::string_view unicodeData) {
    std::vector<UnicodeTableRecord> records;
    while (!unicodeData.empty()) {
        std::size_t end = unicodeData.find('\n');
        std::string_view line = unicodeData.substr(0, end);
        // Without a final newline the last line takes all that is left, and the empty view ends
        // the loop.
        unicodeData =
            end == std::string_view::npos ? std::string_view() : unicodeData.substr(end + 1);
        if (line.find_first_not_of(" \r") == std::string_view::npos) {
            continue;
        }
        // Parsing precedes the filter, so a malformed line fails whatever its class.
        UnicodeTableRecord record = UnicodeTableRecord::Parse(line);
        if (record.BidirectionalCategory == BidirectionalCategory::RightToLeft
            || record.BidirectionalCategory == BidirectionalCategory::RightToLeftArabic) {
            records.push_back(record);
        }
    }
    std::vector<std::uint8_t> bytes;
    // Eight bytes for version and count; two records make 18 in all.
    bytes.reserve(8 + records.size() * UnicodeTableRecord::kSize);
    WriteInt32(bytes, UnicodeTable::FormatVersion);
    WriteInt32(bytes, static_cast<std::int32_t>(records.size()));
    for (const UnicodeTableRecord& record : records) {
        record.Write(bytes);
    }
    return bytes;
}

}  // namespace Loomwork::Localization::Unicode
