#pragma once

// Reading a document through a record's read table (the keys of its fields, data_record.h),
// and the read table of a record that holds record parts: its own compiled entries and its
// parts', joined in declaration order when the record is first read or written. Used by the
// codecs in data_value.h; nothing else names them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/runtime/data_record.h"

namespace Runtime::Detail {

// A part that a record joins: `position` of the record's own read entries are declared before
// it; `reach` gives the part within the record.
struct PartSlot {
    std::size_t position;
    const RecordPart& (*part)();
    void* (*reach)(void* record);
};

// Fills `record` from the current value, which must be a document: each member through the
// entry of its key in `entries` (`order`: their positions in key order), tried in declaration
// order first, since documents usually list their keys that way. When `namesSources`, only
// entries carrying the reader's required flags are read. Members without an entry are skipped.
void ReadDocument(DataReader& reader, void* record, std::span<const ReadEntry> entries,
                  std::span<const std::uint32_t> order, bool namesSources);

class JoinedSchema {
public:
    // Joins the record's own entries and keys with its parts'. Throws InvalidOperationException
    // naming the key when two fields read, or two fields write, one key.
    JoinedSchema(std::span<const ReadEntry> ownEntries, std::span<const std::string_view> ownKeys,
                 std::span<const PartSlot> parts);

    // Fills `record` from the current value, which must be a document, as ReadRecord does.
    void Read(DataReader& reader, void* record) const {
        ReadDocument(reader, record, _entries, _order, _namesSources);
    }

private:
    std::vector<ReadEntry> _entries;    // in declaration order
    std::vector<std::uint32_t> _order;  // positions in _entries in key order
    bool _namesSources = false;
};

}  // namespace Runtime::Detail
