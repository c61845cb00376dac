/*
 * Answers bidirectional queries for code points from a map filled on first use. Both queries go
 * through Records, which calls Load; Load fetches the resource's bytes and Read turns them into
 * the map, taking the version, the count and the records from the front in that order.
 */
#include "ui/widgets/localization/unicode_table.h"

#include <optional>
#include <string>

#include "platform/engine/resources.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Loomwork::Localization::Unicode {

const UnicodeTable::RecordMap& UnicodeTable::Records() {
    Load();
    return _records;
}

void UnicodeTable::Load() {
    if (_loaded) {
        return;
    }
    std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    if (!text) {
        throw Runtime::FileNotFoundException(
            std::string("The built-in resource was not found: ") + ResourceName, ResourceName);
    }
    // Read either returns a complete map or throws before the assignment, and the flag is set
    // last, so a failure leaves the table unloaded.
    _records = Read(std::span(reinterpret_cast<const std::uint8_t*>(text->data()), text->size()));
    _loaded = true;
}

UnicodeTable::RecordMap UnicodeTable::Read(std::span<const std::uint8_t> bytes) {
    std::int32_t version = ReadInt32(bytes);
    if (version != FormatVersion) {
        throw Runtime::FormatException(
            Runtime::Format("Not supported version on file ({0}).", version));
    }
    std::int32_t count = ReadInt32(bytes);
    // The size is what remains after the two header numbers. With 12 bytes left, 12 / 5 allows 2
    // records, so a count of 3 fails before any memory is reserved for it. The negative test comes
    // first because the cast would turn such a count into a huge one.
    if (count < 0 || static_cast<std::size_t>(count) > bytes.size() / UnicodeTableRecord::kSize) {
        throw Runtime::EndOfStreamException();
    }
    RecordMap records;
    records.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        UnicodeTableRecord record = UnicodeTableRecord::Read(bytes);
        if (!records.emplace(record.Code, record).second) {
            throw Runtime::ArgumentException(Runtime::Format(
                "An item with the same key has already been added. Key: {0}", record.Code));
        }
    }
    return records;
}

BidirectionalCategory UnicodeTable::GetBidirectionalCategory(std::int32_t code) {
    const RecordMap& records = Records();
    auto found = records.find(code);
    return found == records.end() ? BidirectionalCategory::Undefined
                                  : found->second.BidirectionalCategory;
}

// A code without a record is Undefined and so gives false.
bool UnicodeTable::IsRtlChar(std::int32_t code) {
    BidirectionalCategory category = GetBidirectionalCategory(code);
    return category == BidirectionalCategory::RightToLeft
           || category == BidirectionalCategory::RightToLeftArabic;
}

}  // namespace Loomwork::Localization::Unicode
