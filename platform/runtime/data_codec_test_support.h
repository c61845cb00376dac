/*
 * Declares sample types that between them use the ways a type can become storable: its own
 * Fields(), a DataConverter that lists fields, and a DataConverter with Write and Read. AllKinds
 * gathers them in one record, and its Fields() decides which key each member is stored under. The
 * enums pick underlying types and values that a codec assuming a plain non-negative int32 would
 * get wrong.
 */
#pragma once

// The record of the codec tests and the fuzz targets: one member of every kind the JSON and BSON
// codecs read and write, and FullRecord(), one with every member set.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "platform/runtime/raw_value.h"

namespace Sample {

// The fixed underlying type makes any int32 a valid Fruit, also one without a name, as
// FullRecord() uses with 42.
enum class Fruit : std::int32_t {
    None = 0,
    Apple = 1,
    Pear = 2,
    Old = 3,
    Rotten = -1
};
RUNTIME_TYPE_NAME(Fruit, "Sample.Fruit")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(Fruit);

enum class Wide : std::int64_t {
    // 2^40 is 1099511627776, which is lost if the value passes through 32 bits.
    Far = 1LL << 40
};
RUNTIME_TYPE_NAME(Wide, "Sample.Wide")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(Wide);

enum class Tiny : std::uint8_t {
    Low = 1,
    // Above 127, so it survives only as an unsigned byte; read as a signed one, 200 would become
    // -56.
    High = 200
};
RUNTIME_TYPE_NAME(Tiny, "Sample.Tiny")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(Tiny);

// A type of another layer, stored through converters.
struct Point {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct Color {
    std::uint32_t rgb = 0;
};

struct Item {
    std::string id;
    std::int32_t count = 0;

    template <class Self = Item>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("id", &Self::id), Runtime::Field("count", &Self::count)};
    }

    // Compares id and count. Two shared_ptr<Item> still compare by address, so they have to be
    // dereferenced to compare the items.
    bool operator==(const Item&) const = default;
};

}  // namespace Sample

// RecordFields() asks the converter before the type itself, so Point needs no Fields() of its own.
// The specialization has to be visible wherever a Point is read or written.
template <>
struct Runtime::DataConverter<Sample::Point> {
    template <class Self = Sample::Point>
    static constexpr auto Fields() {
        return std::tuple{Field("x", &Self::x), Field("y", &Self::y), Field("z", &Self::z)};
    }
};

// Stored as "#rrggbb".
template <>
struct Runtime::DataConverter<Sample::Color> {
    // Without Fields() here or in Color, the type is not a Record: it is stored as one string, not
    // as a document with an "rgb" key.
    static void Write(DataWriter& writer, const Sample::Color& color);

    // Fails with the reader's key path unless the string has seven characters and starts with '#'.
    static void Read(DataReader& reader, Sample::Color& color);
};

namespace Sample {

// An area record whose fields sit in the document of the record that holds it.
struct Area {
    std::int64_t total = 0;

    template <class Self = Area>
    static constexpr auto Fields() {
        // Because AllKinds holds the area inline, "t" lands beside "flag" and "i8" in the outer
        // document, so it must differ from the other keys there.
        return std::tuple{Runtime::Field("t", &Self::total)};
    }
};

// Every kind of member the codecs read and write, with every field flag, an alias, an inline
// area and a recursive list.
struct AllKinds {
    bool flag = false;
    std::int8_t i8 = 0;
    std::int16_t i16 = 0;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    std::uint8_t u8 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    Fruit fruit = Fruit::None;
    // Value-initialized to 0, which names no member of Wide; tiny below likewise starts at an
    // unnamed 0.
    Wide wide{};
    Tiny tiny{};
    Runtime::Guid guid;
    Runtime::DateTime when;
    std::optional<std::int32_t> maybe;
    std::optional<std::string> maybeText;
    Item item;
    std::shared_ptr<Item> shared;
    // This member makes AllKinds movable but not copyable.
    std::unique_ptr<Item> unique;
    std::vector<Item> items;
    std::vector<std::optional<std::int32_t>> sparse;
    std::set<std::string> tags;
    Runtime::OrderedSet<Fruit> fruitSet;
    std::map<std::string, std::int32_t> byName;
    Runtime::OrderedMap<std::int32_t, std::string> byNumber;
    Runtime::OrderedMap<Fruit, std::int32_t> byFruit;
    std::unordered_map<std::string, Item> byId;
    std::map<std::int64_t, std::vector<Item>> nested;
    Point point;
    Color color;
    Runtime::RawValue raw;
    Runtime::OrderedMap<std::string, Runtime::RawValue> blocks;
    // Stored under the key "w" and left out of the document while empty; maybe and maybeText do
    // not carry that flag.
    std::optional<double> weight;
    // Marked kReplace: reading [3, 1] into a record that already holds 3, 1 leaves two entries,
    // whereas items, without the flag, would be appended to.
    std::vector<std::int32_t> numbers;
    // AllKinds is still incomplete at this point, which shared_ptr allows; holding the children by
    // pointer is what lets the record contain its own type.
    std::vector<std::shared_ptr<AllKinds>> children;
    Area area;

    template <class Self = AllKinds>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The order here is the order of the written document. A new member is stored only once it
        // is listed here. The alias lets "oldText" fill text on reading, while writing uses "text"
        // alone.
        return std::tuple{
            Field("flag", &Self::flag),
            Field("i8", &Self::i8),
            Field("i16", &Self::i16),
            Field("i32", &Self::i32),
            Field("i64", &Self::i64),
            Field("u8", &Self::u8),
            Field("u16", &Self::u16),
            Field("u32", &Self::u32),
            Field("u64", &Self::u64),
            Field("f", &Self::f),
            Field("d", &Self::d),
            Field("text", &Self::text),
            Field("fruit", &Self::fruit),
            Field("wide", &Self::wide),
            Field("tiny", &Self::tiny),
            Field("guid", &Self::guid),
            Field("when", &Self::when),
            Field("maybe", &Self::maybe),
            Field("maybeText", &Self::maybeText),
            Field("item", &Self::item),
            Field("shared", &Self::shared),
            Field("unique", &Self::unique),
            Field("items", &Self::items),
            Field("sparse", &Self::sparse),
            Field("tags", &Self::tags),
            Field("fruitSet", &Self::fruitSet),
            Field("byName", &Self::byName),
            Field("byNumber", &Self::byNumber),
            Field("byFruit", &Self::byFruit),
            Field("byId", &Self::byId),
            Field("nested", &Self::nested),
            Field("point", &Self::point),
            Field("color", &Self::color),
            Field("raw", &Self::raw),
            Field("blocks", &Self::blocks),
            Field("w", &Self::weight, Runtime::kIgnoreNull),
            Field("numbers", &Self::numbers, Runtime::kReplace),
            Field("children", &Self::children),
            Runtime::Alias("oldText", &Self::text),
            Runtime::Inline(&Self::area),
        };
    }
};

// Each call builds a new record with its own pointees, so a caller may change the result without
// affecting another call.
AllKinds FullRecord();

}  // namespace Sample
