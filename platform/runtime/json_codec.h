#pragma once

// Records as JSON (nlohmann-json): written to an ordered JSON object with the keys in
// declaration order, or to compact text; read (populated) from a JSON value or text.
//
// Forms particular to JSON: a GUID is its 36-character text; a float is written by its shortest
// decimal text; a non-finite float or double is written as the string "NaN", "Infinity" or
// "-Infinity" (JSON numbers cannot hold them) and read back from it. Errors are
// InvalidDataException naming the key path; text that does not parse names the key path where
// parsing stopped.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/data_value.h"

namespace Runtime {

nlohmann::ordered_json ToJson(ConstRecordRef record);

// Compact text (no indentation), UTF-8.
std::string ToJsonText(ConstRecordRef record);

// Fills `record` from a JSON object. With `requiredFlags`, only fields carrying all of those
// flags are read, at every level (a remote-configuration merge reads kRemoteWritable members).
void PopulateFromJson(const nlohmann::ordered_json& json, RecordRef record,
                      FieldFlags requiredFlags = kNoFlags);
void PopulateFromJson(const nlohmann::json& json, RecordRef record,
                      FieldFlags requiredFlags = kNoFlags);

// Fills `record` from JSON text (UTF-8, with or without a byte-order mark). Returns false, and
// leaves `record` as it was, when the text is the JSON literal null.
bool PopulateFromJsonText(std::string_view text, RecordRef record);

}  // namespace Runtime
