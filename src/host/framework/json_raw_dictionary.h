#pragma once

// A JSON object map whose values stay raw, as read, until a caller asks for one as a record type;
// the converted record then replaces the raw value, so later calls get it at once. Services that
// keep one data block per provider (mail, offers) store such a map. Stored as a JSON object, one
// member per entry in map order: raw values as they came, records by their declarations.

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/data_reader.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/data_writer.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class JsonRawDictionary {
public:
    // The entry under `id` as a T: false (value empty) when there is none; the entry itself when
    // it is a T; a raw JSON object converted into a new T, which replaces the entry. Any other
    // entry (a raw array or scalar, a record of another type) is an invalid-cast error "Cannot
    // cast object with id {0} from {1} to {2}".
    template <Runtime::Record T>
    bool TryResolveValue(const std::string& id, std::shared_ptr<T>& value) {
        value = nullptr;
        const auto found = _entries.find(id);
        if (found == _entries.end()) {
            return false;
        }
        Entry* entry = &found->second;
        if (auto* record = std::get_if<TypedRecord>(entry);
            record != nullptr && record->type == Runtime::TypeOf<T>()) {
            value = std::static_pointer_cast<T>(record->value);
            return true;
        }
        const auto* raw = std::get_if<Runtime::RawValue>(entry);
        if (raw == nullptr || !IsObject(*raw)) {
            throw Runtime::InvalidCastException(
                Runtime::Format("Cannot cast object with id {0} from {1} to {2}", id,
                                TypeName(*entry), Runtime::TypeOf<T>()->FullName()));
        }
        auto converted = std::make_shared<T>();
        Populate(*raw, Runtime::RecordRef(*converted));
        *entry = TypedRecord{Runtime::TypeOf<T>(), converted, &Runtime::kRecordOps<T>};
        value = std::move(converted);
        return true;
    }

    // As TryResolveValue; a missing entry is a key-not-found error naming `id`.
    template <Runtime::Record T>
    std::shared_ptr<T> ResolveValue(const std::string& id) {
        std::shared_ptr<T> value;
        if (!TryResolveValue(id, value)) {
            throw Runtime::KeyNotFoundException(
                Runtime::Format("The given key '{0}' was not present in the dictionary.", id));
        }
        return value;
    }

    template <Runtime::Record T>
    void SetValue(const std::string& id, std::shared_ptr<T> value) {
        _entries.insert_or_assign(
            id, TypedRecord{Runtime::TypeOf<T>(), std::move(value), &Runtime::kRecordOps<T>});
    }

    void SetRaw(const std::string& id, Runtime::RawValue value) {
        _entries.insert_or_assign(id, std::move(value));
    }

    bool Contains(const std::string& id) const { return _entries.contains(id); }

    std::size_t Count() const { return _entries.size(); }

    // The stored form (DataConverter below).
    void Write(Runtime::DataWriter& writer) const;
    void Read(Runtime::DataReader& reader);

private:
    struct TypedRecord {
        Runtime::TypeKey type;
        std::shared_ptr<void> value;
        const Runtime::RecordOps* ops;
    };

    using Entry = std::variant<Runtime::RawValue, TypedRecord>;

    static bool IsObject(const Runtime::RawValue& raw);
    static std::string TypeName(const Entry& entry);
    static void Populate(const Runtime::RawValue& raw, Runtime::RecordRef record);

    Runtime::OrderedMap<std::string, Entry> _entries;
};

}  // namespace Loomwork

template <>
struct Runtime::DataConverter<Loomwork::JsonRawDictionary> {
    static void Write(DataWriter& writer, const Loomwork::JsonRawDictionary& value) {
        value.Write(writer);
    }

    // Must be a document: its members are added to the map as raw values, a repeated key
    // replacing the entry.
    static void Read(DataReader& reader, Loomwork::JsonRawDictionary& value) { value.Read(reader); }
};
