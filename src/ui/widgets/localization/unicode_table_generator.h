#pragma once

// Makes the "UnicodeTable" resource from the text of UnicodeData.txt (the Unicode Character
// Database; Debian ships it in the package unicode-data as /usr/share/unicode/UnicodeData.txt).
// Only right-to-left records are kept: every other code point reads as not right-to-left anyway.
// The developer tool make-unicode-table writes the result into the built-in resources.

#include <cstdint>
#include <string_view>
#include <vector>

namespace Loomwork::Localization::Unicode {

// The resource bytes: version 1, the record count, then the records in file order. A line that
// is not a UnicodeData.txt line fails with FormatException; blank lines are skipped.
std::vector<std::uint8_t> GenerateUnicodeTable(std::string_view unicodeData);

}  // namespace Loomwork::Localization::Unicode
