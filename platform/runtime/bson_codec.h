#pragma once

// Records as one BSON document (libbson), in the forms the player save uses: integers at their
// declared width (int32, int64), booleans, doubles, UTF-8 strings (null for an absent optional),
// GUIDs as binary subtype 4 in the platform byte order, arrays, embedded documents for records
// and maps. Errors are InvalidDataException naming the key path.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/runtime/data_value.h"

namespace Runtime {

std::vector<std::uint8_t> ToBson(ConstRecordRef record);

// Fails with an InvalidDataException naming the key path unless the bytes are exactly one
// well-formed BSON document nested no deeper than DataReader::kMaxDepth (in every value, also in
// the scope of code) whose keys and strings are UTF-8. Walks the document without recursion, so
// that libbson's recursive functions (validation, JSON conversion) are safe on it afterwards.
void CheckBsonDocument(std::span<const std::uint8_t> document);

// Fills `record` from one BSON document: exactly the bytes of the document, whose length prefix
// must match their number. Nesting is bounded as CheckBsonDocument bounds it, also in values the
// record does not declare.
void PopulateFromBson(std::span<const std::uint8_t> document, RecordRef record);

}  // namespace Runtime
