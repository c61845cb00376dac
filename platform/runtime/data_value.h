#pragma once

// How each kind of value goes through a DataWriter and comes back from a DataReader, whatever
// the format. The JSON and BSON codecs bind these to their formats; see data_record.h for the
// record declarations that drive them.
//
// Value kinds and their stored forms:
// - bool; integers at their declared width: 8-, 16- and 32-bit signed and 8- and 16-bit unsigned
//   as int32, 64-bit signed and 32-bit unsigned as int64, 64-bit unsigned as int64 in BSON (a
//   value above the int64 range cannot be written there) and as an unsigned number in JSON;
//   float and double (both as double; JSON writes a float by its shortest decimal text);
//   std::string (UTF-8).
// - Enumerations with a member table (enum_traits.h): written as their number at the width of
//   the underlying type; read as a member name or a number.
// - Guid: binary subtype 4 in BSON, the 36-character text in JSON.
// - DateTime: converted to UTC; a BSON UTC datetime (milliseconds since 1970, so time below a
//   millisecond is lost), the round-trip text in JSON ("2024-02-29T23:59:58.1234567Z").
// - RawValue: kept as read.
// - std::optional<T>, std::shared_ptr<T>, std::unique_ptr<T>, Runtime::Owned<T>: null, or the
//   value.
// - Records (data_record.h): documents.
// - Sequences (std::vector, ...) and sets (std::set, OrderedSet, ...): arrays in iteration order.
// - Maps (std::map, std::unordered_map, OrderedMap): documents whose keys are the map's keys as
//   text: strings as they are, integers in decimal, enumerations by member name (the decimal
//   number for a value without a member); read back from names or numbers.
// - Any type with a DataConverter<V> of its own (below).
//
// Reading populates: a record keeps the values of keys the document lacks, unknown keys are
// skipped, an existing nested record is filled in place, collections get the read entries added
// (or replaced with kReplace), a missing optional, pointer or record is created. A null stores
// null in an optional, a pointer or a raw value; it empties a string or a collection and resets
// a record held by value to a default-constructed one; for any other kind it is a wrong type. On
// failure the record may be partly filled: read into a fresh object.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/data_reader.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/data_writer.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/owned.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/record_read_table.h"
#include "platform/runtime/utf8_validation.h"

namespace Runtime {

// DataConverter<V>, defined by the layer that owns V, makes V storable in one of two ways:
//
//     template <>
//     struct Runtime::DataConverter<Engine::Vector3> {
//         static constexpr auto Fields() {
//             return std::tuple{Field("x", &Engine::Vector3::x), Field("y", &Engine::Vector3::y),
//                               Field("z", &Engine::Vector3::z)};
//         }
//     };
//
// declares V's stored fields as a record would; or
//
//     static void Write(DataWriter& writer, const V& value);
//     static void Read(DataReader& reader, V& value);  // fills `value` from the current value
//
// gives any other form (Read also decides what a null means).
template <class V>
concept CustomConverted = requires(DataWriter& writer, DataReader& reader, const V& in, V& out) {
    DataConverter<V>::Write(writer, in);
    DataConverter<V>::Read(reader, out);
};

template <class V>
void WriteValue(DataWriter& writer, const V& value);

template <class V>
void ReadValue(DataReader& reader, V& value);

// Writes `record` as a document.
template <Record T>
void WriteRecord(DataWriter& writer, const T& record);

// Fills `record` from the current value, which must be a document.
template <Record T>
void ReadRecord(DataReader& reader, T& record);

namespace Detail {

template <class>
inline constexpr bool kUnsupported = false;

template <class V>
struct IsOptional : std::false_type {};

template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};

template <class V>
struct IsPointer : std::false_type {};

template <class V>
struct IsPointer<std::shared_ptr<V>> : std::true_type {};

template <class V, class D>
struct IsPointer<std::unique_ptr<V, D>> : std::true_type {};

template <class V>
struct IsPointer<Owned<V>> : std::true_type {};

template <class V>
constexpr bool IsCharacter() {
    return std::is_same_v<
               V,
               char> || std::is_same_v<V, wchar_t> || std::is_same_v<V, char8_t> || std::is_same_v<V, char16_t> || std::is_same_v<V, char32_t>;
}

template <class I>
constexpr std::string_view IntegerTypeName() {
    constexpr bool kSigned = std::is_signed_v<I>;
    switch (sizeof(I)) {
    case 1:
        return kSigned ? "int8" : "uint8";
    case 2:
        return kSigned ? "int16" : "uint16";
    case 4:
        return kSigned ? "int32" : "uint32";
    default:
        return kSigned ? "int64" : "uint64";
    }
}

template <class I>
void WriteInteger(DataWriter& writer, I value) {
    if constexpr (std::is_signed_v<I> ? sizeof(I) <= 4 : sizeof(I) < 4) {
        writer.WriteInt32(static_cast<std::int32_t>(value));
    } else if constexpr (sizeof(I) <= 8 && (std::is_signed_v<I> || sizeof(I) == 4)) {
        writer.WriteInt64(static_cast<std::int64_t>(value));
    } else {
        writer.WriteUInt64(static_cast<std::uint64_t>(value));
    }
}

template <class I>
I ReadIntegerOf(DataReader& reader, std::string_view typeName) {
    if constexpr (std::is_signed_v<I> || sizeof(I) < 8) {
        return static_cast<I>(reader.ReadInteger(std::numeric_limits<I>::min(),
                                                 std::numeric_limits<I>::max(), typeName));
    } else {
        return static_cast<I>(reader.ReadUnsigned(std::numeric_limits<I>::max(), typeName));
    }
}

template <DeclaredEnum E>
E ReadEnum(DataReader& reader) {
    const std::string& typeName = TypeOf<E>()->FullName();
    if (reader.Type() == DataType::String) {
        std::string_view text = reader.ReadString();
        if (auto value = TryParseEnum<E>(text)) {
            return *value;
        }
        reader.Fail("\"" + std::string(text) + "\" is not a member of " + typeName);
    }
    return static_cast<E>(ReadIntegerOf<std::underlying_type_t<E>>(reader, typeName));
}

// A map key as document key text; `buffer` holds the text of numbers.
template <class K>
std::string_view KeyText(const K& key, std::array<char, 24>& buffer) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (DeclaredEnum<K>) {
        if (const EnumMember<K>* member = FindEnumMember(key)) {
            return member->name;
        }
        return KeyText(static_cast<std::underlying_type_t<K>>(key), buffer);
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool> && !IsCharacter<K>()) {
        auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), key);
        return std::string_view(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    } else {
        static_assert(kUnsupported<K>, "map keys are strings, integers or declared enumerations");
    }
}

template <class K>
K ParseKey(DataReader& reader, std::string_view text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return K(text);
    } else if constexpr (DeclaredEnum<K>) {
        if (auto value = TryParseEnum<K>(text)) {
            return *value;
        }
        reader.Fail("key is not a member of " + TypeOf<K>()->FullName());
    } else {
        K value{};
        const char* end = text.data() + text.size();
        auto [last, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc() || last != end) {
            reader.Fail("key is not a valid " + std::string(IntegerTypeName<K>()));
        }
        return value;
    }
}

template <class V>
bool IsNullValue(const V& value) {
    if constexpr (IsOptional<V>::value || IsPointer<V>::value) {
        return !value;
    } else if constexpr (std::is_same_v<V, RawValue>) {
        return !value.HasValue();
    } else {
        return false;
    }
}

// The stored fields of a record, and the table of keys that reading looks up, built at compile
// time (inline records flattened into it, except those compiled as record parts).
template <class T>
struct RecordSchema;

// Whether field type F holds an inline record compiled elsewhere as a record part.
template <class F>
constexpr bool IsJoinedPart() {
    if constexpr (F::kInline) {
        return RecordPartElsewhere<typename F::Value>;
    } else {
        return false;
    }
}

template <class Fields>
struct JoinsParts;

template <class... F>
struct JoinsParts<std::tuple<F...>> : std::bool_constant<(IsJoinedPart<F>() || ...)> {};

template <class P>
const RecordPart& PartOf() {
    return RuntimeRecordPart(RecordTag<P>{});
}

// The inline record held by field I of T.
template <class T, std::size_t I>
void* ReachFieldAt(void* record) {
    static constexpr const auto& field = std::get<I>(RecordSchema<T>::kFields);
    return &field.Of(*static_cast<FieldOwner<T>*>(record));
}

template <class T, std::size_t I>
void ReadFieldAt(void* record, DataReader& reader) {
    static constexpr const auto& field = std::get<I>(RecordSchema<T>::kFields);
    using Value = typename std::remove_cvref_t<decltype(field)>::Value;
    field.Update(*static_cast<FieldOwner<T>*>(record), [&reader](Value& value) {
        if constexpr (Collection<Value>) {
            if (HasFlag(field.flags, kReplace)) {
                value.clear();
            }
        }
        ReadValue(reader, value);
    });
}

// Reads a field of the inline record held by field I of T through `Inner`.
template <class T, std::size_t I, auto Inner>
void ReadInlineAt(void* record, DataReader& reader) {
    Inner(ReachFieldAt<T, I>(record), reader);
}

template <class T, std::size_t I>
constexpr auto ReadEntriesOf() {
    constexpr const auto& field = std::get<I>(RecordSchema<T>::kFields);
    using Field = std::remove_cvref_t<decltype(field)>;
    if constexpr (IsJoinedPart<Field>()) {
        return std::array<ReadEntry, 0>{};
    } else if constexpr (Field::kInline) {
        static_assert(!RecordSchema<typename Field::Value>::kJoinsParts,
                      "a record held inline and compiled here joins no record parts");
        constexpr const auto& inner = RecordSchema<typename Field::Value>::kReadEntries;
        return [&]<std::size_t... J>(std::index_sequence<J...>) {
            return std::array<ReadEntry, sizeof...(J)>{ReadEntry{
                inner[J].key, inner[J].flags, &ReadInlineAt<T, I, inner[J].read>, nullptr}...};
        }
        (std::make_index_sequence<inner.size()>());
    } else if constexpr (Field::kReadable) {
        return std::array<ReadEntry, 1>{
            ReadEntry{field.key, field.flags, &ReadFieldAt<T, I>, nullptr}};
    } else if constexpr (Field::kWritable) {
        return std::array<ReadEntry, 1>{
            ReadEntry{field.key, field.flags, &PassOverDerivedValue, nullptr}};
    } else {
        return std::array<ReadEntry, 0>{};
    }
}

template <class Entry, std::size_t... N>
constexpr auto Concatenate(const std::array<Entry, N>&... parts) {
    std::array<Entry, (N + ... + 0)> all{};
    std::size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + next), next += N), ...);
    return all;
}

template <class T>
constexpr auto CollectReadEntries() {
    constexpr std::size_t kCount = std::tuple_size_v<decltype(RecordSchema<T>::kFields)>;
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return Concatenate<ReadEntry>(ReadEntriesOf<T, I>()...);
    }
    (std::make_index_sequence<kCount>());
}

// The keys a record writes, inline records flattened.
template <class T>
constexpr auto CollectWrittenKeys();

template <class T, std::size_t I>
constexpr auto WrittenKeysOf() {
    constexpr const auto& field = std::get<I>(RecordSchema<T>::kFields);
    using Field = std::remove_cvref_t<decltype(field)>;
    if constexpr (IsJoinedPart<Field>()) {
        return std::array<std::string_view, 0>{};
    } else if constexpr (Field::kInline) {
        return CollectWrittenKeys<typename Field::Value>();
    } else if constexpr (Field::kWritable) {
        if constexpr (field.Written()) {
            return std::array<std::string_view, 1>{field.key};
        } else {
            return std::array<std::string_view, 0>{};
        }
    } else {
        return std::array<std::string_view, 0>{};
    }
}

template <class T>
constexpr auto CollectWrittenKeys() {
    constexpr std::size_t kCount = std::tuple_size_v<decltype(RecordSchema<T>::kFields)>;
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return Concatenate<std::string_view>(WrittenKeysOf<T, I>()...);
    }
    (std::make_index_sequence<kCount>());
}

// Positions of `keys` in key order (an insertion sort, usable at compile time).
template <std::size_t N, class KeyOf>
constexpr std::array<std::uint32_t, N> KeyOrder(KeyOf keyOf) {
    std::array<std::uint32_t, N> order{};
    for (std::uint32_t i = 0; i < N; ++i) {
        order[i] = i;
    }
    for (std::size_t i = 1; i < N; ++i) {
        for (std::size_t j = i; j > 0 && keyOf(order[j]) < keyOf(order[j - 1]); --j) {
            std::swap(order[j], order[j - 1]);
        }
    }
    return order;
}

template <std::size_t N, class KeyOf>
constexpr bool HasDuplicateKeys(const std::array<std::uint32_t, N>& order, KeyOf keyOf) {
    for (std::size_t i = 1; i < N; ++i) {
        if (keyOf(order[i]) == keyOf(order[i - 1])) {
            return true;
        }
    }
    return false;
}

// The record parts that T joins, each with the number of T's own read entries declared before
// it, in declaration order.
template <class T>
constexpr auto CollectPartSlots() {
    using Fields = std::remove_const_t<decltype(RecordSchema<T>::kFields)>;
    constexpr std::size_t kCount = std::tuple_size_v<Fields>;
    constexpr std::size_t kParts = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (std::size_t{IsJoinedPart<std::tuple_element_t<I, Fields>>()} + ... + 0);
    }
    (std::make_index_sequence<kCount>());
    std::array<PartSlot, kParts> slots{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        std::size_t next = 0;
        std::size_t position = 0;
        (
            [&] {
                using Field = std::tuple_element_t<I, Fields>;
                if constexpr (IsJoinedPart<Field>()) {
                    slots[next++] =
                        PartSlot{position, &PartOf<typename Field::Value>, &ReachFieldAt<T, I>};
                } else {
                    position += std::tuple_size_v<decltype(ReadEntriesOf<T, I>())>;
                }
            }(),
            ...);
    }
    (std::make_index_sequence<kCount>());
    return slots;
}

template <class T>
struct RecordSchema {
    static constexpr auto kFields = RecordFields<T>();
    // Whether T holds record parts, whose tables are joined with T's own at run time.
    static constexpr bool kJoinsParts = JoinsParts<std::remove_const_t<decltype(kFields)>>::value;
    static constexpr auto kReadEntries = CollectReadEntries<T>();
    static constexpr std::size_t kReadCount = kReadEntries.size();
    // Whether some field says where it may be read from (kStoredInAsset, kRemoteWritable). A
    // record none of whose fields does is a plain value (a colour, a vector): once the member
    // holding it may be read, it is read whole.
    static constexpr bool kNamesSources = [] {
        for (const ReadEntry& entry : kReadEntries) {
            if ((entry.flags & (kStoredInAsset | kRemoteWritable)) != kNoFlags) {
                return true;
            }
        }
        return false;
    }();
    static constexpr auto kReadOrder =
        KeyOrder<kReadCount>([](std::uint32_t i) { return kReadEntries[i].key; });
    static_assert(!HasDuplicateKeys(kReadOrder,
                                    [](std::uint32_t i) { return kReadEntries[i].key; }),
                  "a record reads two fields under one key");
    static constexpr auto kWrittenKeys = CollectWrittenKeys<T>();
    static_assert(!HasDuplicateKeys(KeyOrder<kWrittenKeys.size()>([](std::uint32_t i) {
                                        return kWrittenKeys[i];
                                    }),
                                    [](std::uint32_t i) { return kWrittenKeys[i]; }),
                  "a record writes two fields under one key");
};

// The read table of a record that joins parts: T's own entries and its parts', checked for
// keys claimed twice, built when T is first read or written.
template <class T>
const JoinedSchema& JoinedSchemaOf() {
    using Schema = RecordSchema<T>;
    static constexpr auto kSlots = CollectPartSlots<T>();
    static const JoinedSchema schema(Schema::kReadEntries, Schema::kWrittenKeys, kSlots);
    return schema;
}

// Writes the fields that T declares, of `record` (T itself, or the record of group T).
template <class T>
void WriteFields(DataWriter& writer, const FieldOwner<T>& record);

template <class T, class Field>
void WriteField(DataWriter& writer, const T& record, const Field& field) {
    if constexpr (IsJoinedPart<Field>()) {
        PartOf<typename Field::Value>().writeFields(&field.Of(record), writer);
    } else if constexpr (Field::kInline) {
        WriteFields<typename Field::Value>(writer, field.Of(record));
    } else if constexpr (Field::kWritable) {
        if (!field.Written()) {
            return;
        }
        decltype(auto) value = field.Get(record);
        if (HasFlag(field.flags, kIgnoreNull) && IsNullValue(value)) {
            return;
        }
        writer.WriteKey(field.key);
        WriteValue(writer, value);
    }
}

template <class T>
void WriteFields(DataWriter& writer, const FieldOwner<T>& record) {
    if constexpr (RecordSchema<T>::kJoinsParts) {
        static_cast<void>(JoinedSchemaOf<T>());  // fails on a key written twice
    }
    std::apply([&](const auto&... field) { (WriteField(writer, record, field), ...); },
               RecordSchema<T>::kFields);
}

}  // namespace Detail

template <Record T>
void WriteRecord(DataWriter& writer, const T& record) {
    writer.BeginDocument();
    Detail::WriteFields<T>(writer, record);
    writer.EndDocument();
}

template <Record T>
void ReadRecord(DataReader& reader, T& record) {
    using Schema = Detail::RecordSchema<T>;
    if constexpr (Schema::kJoinsParts) {
        Detail::JoinedSchemaOf<T>().Read(reader, &record);
    } else {
        Detail::ReadDocument(reader, &record, Schema::kReadEntries, Schema::kReadOrder,
                             Schema::kNamesSources);
    }
}

template <class V>
void WriteValue(DataWriter& writer, const V& value) {
    if constexpr (CustomConverted<V>) {
        DataConverter<V>::Write(writer, value);
    } else if constexpr (RecordCompiledElsewhere<V>) {
        RuntimeRecordOps(RecordTag<V>{}).write(&value, writer);
    } else if constexpr (Record<V>) {
        WriteRecord(writer, value);
    } else if constexpr (std::is_same_v<V, bool>) {
        writer.WriteBool(value);
    } else if constexpr (std::is_enum_v<V>) {
        static_assert(DeclaredEnum<V>, "stored enumerations need RUNTIME_ENUM_MEMBERS");
        Detail::WriteInteger(writer, static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_integral_v<V>) {
        static_assert(!Detail::IsCharacter<V>(), "store characters as strings or integers");
        Detail::WriteInteger(writer, value);
    } else if constexpr (std::is_same_v<V, float>) {
        writer.WriteFloat(value);
    } else if constexpr (std::is_same_v<V, double>) {
        writer.WriteDouble(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        writer.WriteString(value);
    } else if constexpr (std::is_same_v<V, Guid>) {
        writer.WriteGuid(value);
    } else if constexpr (std::is_same_v<V, DateTime>) {
        writer.WriteDateTime(value);
    } else if constexpr (std::is_same_v<V, RawValue>) {
        writer.WriteRaw(value);
    } else if constexpr (Detail::IsOptional<V>::value || Detail::IsPointer<V>::value) {
        if (value) {
            WriteValue(writer, *value);
        } else {
            writer.WriteNull();
        }
    } else if constexpr (MapCollection<V>) {
        writer.BeginDocument();
        std::array<char, 24> buffer;
        for (const auto& [key, item] : value) {
            writer.WriteDataKey(Detail::KeyText(key, buffer));
            WriteValue(writer, item);
        }
        writer.EndDocument();
    } else if constexpr (SetCollection<V> || SequenceCollection<V>) {
        writer.BeginArray();
        for (const auto& item : value) {
            WriteValue(writer, static_cast<const typename V::value_type&>(item));
        }
        writer.EndArray();
    } else {
        static_assert(Detail::kUnsupported<V>, "this type cannot be stored: declare its Fields() "
                                               "or define a Runtime::DataConverter");
    }
}

template <class V>
void ReadValue(DataReader& reader, V& value) {
    if constexpr (CustomConverted<V>) {
        DataConverter<V>::Read(reader, value);
    } else if constexpr (Record<V>) {
        if (reader.IsNull()) {
            value = V{};
        } else if constexpr (RecordCompiledElsewhere<V>) {
            RuntimeRecordOps(RecordTag<V>{}).read(&value, reader);
        } else {
            ReadRecord(reader, value);
        }
    } else if constexpr (std::is_same_v<V, bool>) {
        value = reader.ReadBool();
    } else if constexpr (std::is_enum_v<V>) {
        static_assert(DeclaredEnum<V>, "stored enumerations need RUNTIME_ENUM_MEMBERS");
        value = Detail::ReadEnum<V>(reader);
    } else if constexpr (std::is_integral_v<V>) {
        static_assert(!Detail::IsCharacter<V>(), "store characters as strings or integers");
        value = Detail::ReadIntegerOf<V>(reader, Detail::IntegerTypeName<V>());
    } else if constexpr (std::is_floating_point_v<V>) {
        value = static_cast<V>(reader.ReadDouble());
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (reader.IsNull()) {
            value.clear();
        } else {
            value.assign(reader.ReadString());
        }
    } else if constexpr (std::is_same_v<V, Guid>) {
        value = reader.ReadGuid();
    } else if constexpr (std::is_same_v<V, DateTime>) {
        value = reader.ReadDateTime();
    } else if constexpr (std::is_same_v<V, RawValue>) {
        value = reader.ReadRaw();
    } else if constexpr (Detail::IsOptional<V>::value) {
        if (reader.IsNull()) {
            value.reset();
        } else {
            if (!value) {
                value.emplace();
            }
            ReadValue(reader, *value);
        }
    } else if constexpr (Detail::IsPointer<V>::value) {
        using Element = typename V::element_type;
        if (reader.IsNull()) {
            value.reset();
        } else {
            if (!value) {
                value.reset(new Element());
            }
            ReadValue(reader, *value);
        }
    } else if constexpr (MapCollection<V>) {
        if (reader.IsNull()) {
            value.clear();
            return;
        }
        reader.EnterDocument();
        std::string_view key;
        while (reader.NextMember(key)) {
            if (!IsValidUtf8(key)) {
                reader.Fail("key is not valid UTF-8");
            }
            auto parsed = Detail::ParseKey<typename V::key_type>(reader, key);
            typename V::mapped_type item{};
            ReadValue(reader, item);
            value.insert_or_assign(std::move(parsed), std::move(item));
        }
    } else if constexpr (SetCollection<V> || SequenceCollection<V>) {
        if (reader.IsNull()) {
            value.clear();
            return;
        }
        reader.EnterArray();
        while (reader.NextElement()) {
            typename V::value_type item{};
            ReadValue(reader, item);
            if constexpr (SetCollection<V>) {
                value.insert(std::move(item));
            } else {
                value.push_back(std::move(item));
            }
        }
    } else {
        static_assert(Detail::kUnsupported<V>, "this type cannot be stored: declare its Fields() "
                                               "or define a Runtime::DataConverter");
    }
}

template <Record T>
inline constexpr RecordOps kRecordOps{
    [](const void* record, DataWriter& writer) {
        WriteRecord(writer, *static_cast<const T*>(record));
    },
    [](void* record, DataReader& reader) { ReadRecord(reader, *static_cast<T*>(record)); },
};

template <Record T>
constexpr const RecordOps& OpsOf() {
    if constexpr (RecordCompiledElsewhere<T>) {
        return RuntimeRecordOps(RecordTag<T>{});
    } else {
        return kRecordOps<T>;
    }
}

class RecordRef {
public:
    template <Record T>

    requires(!std::is_const_v<T>) RecordRef(T& record) : _record(&record), _ops(&OpsOf<T>()) {}

    void Read(DataReader& reader) const { _ops->read(_record, reader); }

private:
    friend class ConstRecordRef;
    void* _record;
    const RecordOps* _ops;
};

class ConstRecordRef {
public:
    template <Record T>
    ConstRecordRef(const T& record) : _record(&record)
                                    , _ops(&OpsOf<std::remove_const_t<T>>()) {}

    ConstRecordRef(RecordRef record) : _record(record._record), _ops(record._ops) {}

    void Write(DataWriter& writer) const { _ops->write(_record, writer); }

private:
    const void* _record;
    const RecordOps* _ops;
};

template <Record T>
inline constexpr RecordPart kRecordPart{
    [](const void* record, DataWriter& writer) {
        static_assert(!Detail::RecordSchema<T>::kJoinsParts, "a record part joins no parts");
        Detail::WriteFields<T>(writer, *static_cast<const FieldOwner<T>*>(record));
    },
    Detail::RecordSchema<T>::kReadEntries,
    Detail::RecordSchema<T>::kWrittenKeys,
};

// The list of strings that most records hold reads in one place (data_value.cc).
extern template void ReadValue<std::vector<std::string>>(DataReader& reader,
                                                         std::vector<std::string>& value);

}  // namespace Runtime

// Defines the conversions of a record declared with RUNTIME_RECORD_CONVERSIONS_ELSEWHERE
// (data_record.h), in its namespace.
#define RUNTIME_RECORD_CONVERSIONS(T)                                                              \
    const ::Runtime::RecordOps& RuntimeRecordOps(::Runtime::RecordTag<T>) {                        \
        return ::Runtime::kRecordOps<T>;                                                           \
    }

// Defines the record part of a record declared with RUNTIME_RECORD_PART_ELSEWHERE (data_record.h),
// in its namespace.
#define RUNTIME_RECORD_PART(T)                                                                     \
    const ::Runtime::RecordPart& RuntimeRecordPart(::Runtime::RecordTag<T>) {                      \
        return ::Runtime::kRecordPart<T>;                                                          \
    }
