#pragma once

// The bidirectional categories of code points, read once from the built-in binary resource
// "UnicodeTable": a little-endian signed 32-bit version (1), a record count, then the records.
// A failed load keeps nothing, so the next use tries again. Code points without a record are
// Undefined.

#include <cstdint>
#include <span>
#include <unordered_map>

#include "ui/widgets/localization/unicode_table_record.h"

namespace Loomwork::Localization::Unicode {

class UnicodeTable {
public:
    static constexpr const char* ResourceName = "UnicodeTable";
    static constexpr std::int32_t FormatVersion = 1;

    using RecordMap = std::unordered_map<std::int32_t, UnicodeTableRecord>;

    // Loads the resource when not yet loaded.
    const RecordMap& Records();

    // Does nothing once loaded. A wrong version fails with FormatException "Not supported version
    // on file (<version>)."; a repeated code with ArgumentException; a truncated file with
    // EndOfStreamException; a missing resource with FileNotFoundException.
    void Load();

    // Reads a table in the resource's form; the failures of Load.
    static RecordMap Read(std::span<const std::uint8_t> bytes);

    BidirectionalCategory GetBidirectionalCategory(std::int32_t code);

    bool IsRtlChar(std::int32_t code);

private:
    RecordMap _records;
    bool _loaded = false;
};

}  // namespace Loomwork::Localization::Unicode
