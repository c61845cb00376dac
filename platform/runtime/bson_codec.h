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

// Fills `record` from one BSON document: exactly the bytes of the document, whose length prefix
// must match their number.
void PopulateFromBson(std::span<const std::uint8_t> document, RecordRef record);

}  // namespace Runtime
