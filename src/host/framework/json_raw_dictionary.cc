/*
 * Holds the parts of the raw map that need no template type: the JSON checks and conversion behind
 * TryResolveValue, and the stored form. Reading makes raw entries only; writing handles both
 * kinds.
 */
#include "host/framework/json_raw_dictionary.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/json_codec.h"

namespace Loomwork {

bool JsonRawDictionary::IsObject(const Runtime::RawValue& raw) {
    return Runtime::ToJson(raw).is_object();
}

std::string JsonRawDictionary::TypeName(const Entry& entry) {
    if (const auto* record = std::get_if<TypedRecord>(&entry)) {
        return record->type->FullName();
    }
    // A raw array gives "JSON array", the wording of the invalid-cast message.
    return std::string("JSON ") + Runtime::ToJson(std::get<Runtime::RawValue>(entry)).type_name();
}

// TryResolveValue replaces the entry only after this returns, so an exception here leaves the raw
// value in place.
void JsonRawDictionary::Populate(const Runtime::RawValue& raw, Runtime::RecordRef record) {
    Runtime::PopulateFromJson(Runtime::ToJson(raw), record);
}

void JsonRawDictionary::Write(Runtime::DataWriter& writer) const {
    writer.BeginDocument();
    for (const auto& [id, entry] : _entries) {
        writer.WriteDataKey(id);
        if (const auto* record = std::get_if<TypedRecord>(&entry)) {
            // The value's type is erased; the ops stored beside it belong to the same record type
            // and know how to write it.
            record->ops->write(record->value.get(), writer);
        } else {
            writer.WriteRaw(std::get<Runtime::RawValue>(entry));
        }
    }
    writer.EndDocument();
}

void JsonRawDictionary::Read(Runtime::DataReader& reader) {
    if (reader.Type() != Runtime::DataType::Document) {
        reader.FailExpected("document");
    }
    reader.EnterDocument();
    std::string_view key;
    while (reader.NextMember(key)) {
        _entries.insert_or_assign(std::string(key), reader.ReadRaw());
    }
}

}  // namespace Loomwork
