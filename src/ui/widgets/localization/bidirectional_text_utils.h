#pragma once

// Right-to-left text in the visual order of a renderer that lays characters out strictly left to
// right. The text is split into maximal runs of right-to-left characters and of other characters
// (digits, spaces, Latin letters); the runs are laid out from the right end, and right-to-left
// runs are reversed character by character. So right-to-left "ABC", a space and "123" read
// " 123CBA". A character is a code point: a multi-byte character keeps its bytes in order.
//
// Texts are UTF-8; invalid sequences are replaced by U+FFFD first. The result has the byte length
// of the (repaired) text and is written straight into the returned string, so the conversion keeps
// no shared state. Main thread only (the shared table loads on first use).

#include <string>
#include <string_view>

#include "ui/widgets/localization/unicode_table.h"

namespace Loomwork::Localization::Unicode {

class BidirectionalTextUtils {
public:
    BidirectionalTextUtils() = delete;

    // The process-wide table.
    static Unicode::UnicodeTable& UnicodeTable();

    // The failures of the table's load when it is not loaded yet.
    static std::string ConvertToLtr(std::string_view text);
};

}  // namespace Loomwork::Localization::Unicode
