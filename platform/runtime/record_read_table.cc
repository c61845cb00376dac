/*
 * Matches the members of a document to the fields of a record by key, and builds the table this
 * needs for a record made of parts. The joining constructor lays own and part entries out in
 * declaration order, checks their keys, and sorts a separate list of positions by key. Reading
 * then tries the entry expected next and falls back to a binary search through those positions.
 * Both steps must agree on the order: positions index the entries as they stood when sorted.
 */
#include "platform/runtime/record_read_table.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/runtime/data_reader.h"
#include "platform/runtime/exception.h"

namespace Runtime::Detail {

namespace {

// Throws when `keys`, sorted, hold one key twice.
void CheckUnique(std::vector<std::string_view> keys, std::string_view what) {
    // Sorting puts equal keys side by side, where one pass finds them. The vector is the
    // function's own copy.
    std::sort(keys.begin(), keys.end());
    auto twice = std::adjacent_find(keys.begin(), keys.end());
    if (twice != keys.end()) {
        throw InvalidOperationException("a record " + std::string(what)
                                        + " two fields under the key \"" + std::string(*twice)
                                        + "\"");
    }
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x))
                      == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Serves as a mark: entries are recognised by this function's address, and ReadDocument moves on
// before it would call it.
void PassOverDerivedValue(void* /*record*/, DataReader& /*reader*/) {}

void ReadDocument(DataReader& reader, void* record, std::span<const ReadEntry> entries,
                  std::span<const std::uint32_t> order, bool namesSources) {
    const FieldFlags required = namesSources ? reader.RequiredFlags() : kNoFlags;
    reader.EnterDocument();
    std::string_view key;
    // The position expected next. With entries a, b, c and a document listing a, c, b: a matches
    // at 0, c misses at 1 and is searched for, which moves the hint to 3, and b is searched for
    // too.
    std::size_t hint = 0;
    while (reader.NextMember(key)) {
        const ReadEntry* entry = nullptr;
        if (hint < entries.size() && entries[hint].key == key) {
            entry = &entries[hint++];
        } else {
            auto found = std::lower_bound(
                order.begin(), order.end(), key,
                [&](std::uint32_t i, std::string_view wanted) { return entries[i].key < wanted; });
            if (found != order.end() && entries[*found].key == key) {
                entry = &entries[*found];
                hint = *found + 1;
            } else if (HasFlag(required, kRemoteWritable)) {
                // Remote texts are written by hand: a key in other letter case still matches.
                auto loose = std::find_if(entries.begin(), entries.end(), [&](const ReadEntry& e) {
                    return EqualIgnoringCase(e.key, key);
                });
                if (loose != entries.end()) {
                    entry = &*loose;
                }
            }
        }
        if (entry != nullptr && entry->read == &PassOverDerivedValue) {
            continue;
        }
        // A known key whose entry lacks the required flags is skipped like an unknown one, but
        // SkipMember is told that the key was known.
        if (entry != nullptr && HasFlag(entry->flags, required)) {
            // A part's entry works on the part, so its address within the record comes first; own
            // entries have no `reach` and take the record itself.
            entry->read(entry->reach != nullptr ? entry->reach(record) : record, reader);
        } else {
            reader.SkipMember(key, entry != nullptr);
        }
    }
}

JoinedSchema::JoinedSchema(std::span<const ReadEntry> ownEntries,
                           std::span<const std::string_view> ownKeys,
                           std::span<const PartSlot> parts) {
    std::vector<std::string_view> writtenKeys(ownKeys.begin(), ownKeys.end());
    std::size_t own = 0;
    // With three own entries and a part at position 2, the result is own 0, own 1, the part's
    // entries, own 2.
    auto addOwnUpTo = [&](std::size_t position) {
        for (; own < position; ++own) {
            _entries.push_back(ownEntries[own]);
        }
    };
    for (const PartSlot& slot : parts) {
        addOwnUpTo(slot.position);
        const RecordPart& part = slot.part();
        for (ReadEntry entry : part.readEntries) {
            entry.reach = slot.reach;
            _entries.push_back(entry);
        }
        writtenKeys.insert(writtenKeys.end(), part.writtenKeys.begin(), part.writtenKeys.end());
    }
    addOwnUpTo(ownEntries.size());

    std::vector<std::string_view> readKeys;
    readKeys.reserve(_entries.size());
    for (const ReadEntry& entry : _entries) {
        if (entry.read != &PassOverDerivedValue) {  // else written, not read: checked below
            readKeys.push_back(entry.key);
        }
        // One entry with either flag, own or from a part, turns the filter by required flags on
        // for the whole record.
        _namesSources =
            _namesSources || (entry.flags & (kStoredInAsset | kRemoteWritable)) != kNoFlags;
    }
    // Reads and writes are checked apart, so one field may read a key that another writes.
    CheckUnique(readKeys, "reads");
    CheckUnique(std::move(writtenKeys), "writes");

    _order.resize(_entries.size());
    for (std::uint32_t i = 0; i < _order.size(); ++i) {
        _order[i] = i;
    }
    std::sort(_order.begin(), _order.end(), [this](std::uint32_t a, std::uint32_t b) {
        return _entries[a].key < _entries[b].key;
    });
}

}  // namespace Runtime::Detail
