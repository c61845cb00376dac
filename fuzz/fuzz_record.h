/*
 * Builds one nested record, from plain numbers up to keyed maps and a recursive tree, whose types
 * describe themselves to a codec. The static Fields() tuple of a record pairs a stored name with a
 * member pointer, and the options and aliases sit beside those pairs. A new member therefore needs
 * an entry in the tuple as well as its declaration, or nothing in the description refers to it.
 */
#pragma once

// A record holding every kind of value the codecs read, for the fuzz targets.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "platform/runtime/raw_value.h"

namespace Fuzzing {

// Last is -1, so the underlying type must stay signed; in declaration order the values run 0, 1,
// 2, -1.
enum class Kind : std::int32_t {
    None = 0,
    First = 1,
    Second = 2,
    Last = -1
};
// None carries kEnumIgnored in place of a plain listing, while the other three are listed under
// their own names.
RUNTIME_TYPE_NAME(Kind, "Fuzzing.Kind")
RUNTIME_ENUM_MEMBERS(Kind, (None, Runtime::kEnumIgnored), First, Second, Last)

struct Leaf {
    std::string id;
    std::int32_t count = 0;
    std::optional<double> weight;

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("id", &Leaf::id), Field("count", &Leaf::count),
                          Field("w", &Leaf::weight, Runtime::kIgnoreNull)};
    }
};

// The type contains itself through shared pointers in a vector, which lets the depth vary with the
// input and lets a child be null.
struct Tree {
    std::vector<std::shared_ptr<Tree>> children;
    Leaf leaf;

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("c", &Tree::children), Field("l", &Tree::leaf)};
    }
};

// Everything takes this record in through Inline, without a name for it, so "t" must not clash
// with a name in the outer tuple.
struct Area {
    std::int64_t total = 0;

    static constexpr auto Fields() { return std::tuple{Runtime::Field("t", &Area::total)}; }
};

struct Everything {
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    std::optional<std::string> maybeText;
    Kind kind = Kind::None;
    Runtime::Guid guid;
    Runtime::DateTime when;
    Runtime::RawValue raw;
    Leaf leaf;
    std::unique_ptr<Leaf> owned;
    Tree tree;
    std::vector<Leaf> leaves;
    std::vector<std::int32_t> numbers;
    std::set<std::string> names;
    Runtime::OrderedSet<Kind> kinds;
    std::map<std::string, Leaf> byName;
    Runtime::OrderedMap<Kind, std::int32_t> byKind;
    std::map<std::int64_t, std::string> byNumber;
    Runtime::OrderedMap<std::string, Runtime::RawValue> blocks;
    Area area;

    static constexpr auto Fields() {
        using namespace Runtime;
        using T = Everything;
        // Two entries lead to text: its own name and the alias "oldText". The numbers field is the
        // one list here marked kReplace; the other collections use the default handling.
        return std::tuple{
            Field("flag", &T::flag),
            Field("i8", &T::i8),
            Field("u16", &T::u16),
            Field("i32", &T::i32),
            Field("u32", &T::u32),
            Field("i64", &T::i64),
            Field("u64", &T::u64),
            Field("f", &T::f),
            Field("d", &T::d),
            Field("text", &T::text),
            Field("maybeText", &T::maybeText),
            Field("kind", &T::kind),
            Field("guid", &T::guid),
            Field("when", &T::when),
            Field("raw", &T::raw),
            Field("leaf", &T::leaf),
            Field("owned", &T::owned),
            Field("tree", &T::tree),
            Field("leaves", &T::leaves),
            Field("numbers", &T::numbers, kReplace),
            Field("names", &T::names),
            Field("kinds", &T::kinds),
            Field("byName", &T::byName),
            Field("byKind", &T::byKind),
            Field("byNumber", &T::byNumber),
            Field("blocks", &T::blocks),
            Alias("oldText", &T::text),
            Inline(&T::area),
        };
    }
};

}  // namespace Fuzzing
