#pragma once

// Records as JSON (nlohmann-json): written to an ordered JSON object with the keys in
// declaration order, or to compact text; read (populated) from a JSON value or text.
//
// Forms particular to JSON: a GUID is its 36-character text; a float is written by its shortest
// decimal text; a non-finite float or double is written as the string "NaN", "Infinity" or
// "-Infinity" (JSON numbers cannot hold them) and read back from it. Errors are
// InvalidDataException naming the key path; text that does not parse names the key path where
// parsing stopped.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/data_reader.h"
#include "platform/runtime/data_value.h"

namespace Runtime {

nlohmann::ordered_json ToJson(ConstRecordRef record);

// Compact text (no indentation), UTF-8.
std::string ToJsonText(ConstRecordRef record);

// A raw value as JSON: as it came when read from JSON, converted value by value otherwise; null
// for no value.
nlohmann::ordered_json ToJson(const RawValue& value);

// A JSON value kept as a raw value (written back unchanged); null gives no value.
RawValue ToRawValue(nlohmann::ordered_json value);

// Fills `record` from a JSON object. With `requiredFlags`, only fields carrying all of those
// flags are read, at every level (a remote-configuration merge reads kRemoteWritable members).
void PopulateFromJson(const nlohmann::ordered_json& json, RecordRef record,
                      FieldFlags requiredFlags = kNoFlags);
void PopulateFromJson(const nlohmann::json& json, RecordRef record,
                      FieldFlags requiredFlags = kNoFlags);

// Parses JSON text (UTF-8, with or without a byte-order mark). Containers nested deeper than
// `maxDepth` (the root counts as 1) are refused while parsing, wherever they stand, so no deep
// value is ever built or walked. Errors name the key path where parsing stopped
// ("lines[1].id: invalid JSON: parse error at line 1, column 31: ...", "a[0][0]...: document
// nested too deeply").
nlohmann::ordered_json ParseJson(std::string_view text,
                                 std::size_t maxDepth = DataReader::kMaxDepth);

// Fills `record` from JSON text, parsed as ParseJson does. Returns false, and leaves `record` as
// it was, when the text is the JSON literal null.
bool PopulateFromJsonText(std::string_view text, RecordRef record);

}  // namespace Runtime
