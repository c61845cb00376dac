#pragma once

// The declaration of a data record's stored members, made once per record and read by every
// layer that stores, merges or shows data (JSON and BSON codecs, remote configuration, developer
// views), so that no record has hand-written conversion code.
//
// A record lists its stored members in a static constexpr member function template Fields()
// that returns a tuple of field descriptions, in the order they are written:
//
//     class Regatta {
//     public:
//         template <class Self = Regatta>
//         static constexpr auto Fields() {
//             using Runtime::Field, Runtime::Property, Runtime::Getter, Runtime::Alias;
//             return std::tuple{
//                 Field("_season", &Self::_season),
//                 Field("dtts", &Self::_lastDailyTimestamp, Runtime::kIgnoreNull),
//                 Property("PlayerName", &Self::PlayerName, &Self::SetPlayerName),
//                 Getter("HasReward", &Self::HasReward),
//                 Alias("_seasonOld", &Self::_season),
//             };
//         }
//     private:
//         std::int32_t _season = 0;
//         std::optional<std::int32_t> _lastDailyTimestamp;
//         ...
//     };
//
// The template parameter, defaulted to the record, is never given: it only makes the member
// pointers dependent, so that the field descriptions (and the checks they make of every member's
// type) are built where the record is read or written, not in every file that includes its
// header. A plain static constexpr auto Fields() works the same, at that cost.
//
// Fields() being a member, it reaches private members. The kinds of field:
//
// - Field(key, &T::member): written and read.
// - Alias(key, &T::member): read, never written: an older key that still fills the member.
// - Property(key, getter, setter): written through the const getter, read through the setter.
//   A record or collection is read by taking the getter's value, filling it and setting it.
// - Getter(key, getter): written, read only when the getter returns a const reference to a record
//   or collection that the record owns, which is then filled in place; any other getter-only key
//   is skipped on reading.
// - Setter(key, setter): read into a fresh value handed to the setter, never written.
// - Inline(&T::member): the member is itself a record whose fields are stored at this level, as
//   if they were declared here (one flat document made of several area types).
// - InlineBase<B>(): the same for a base class B of the record.
// - InlineGroup<G>(): a group of the record's own fields, listed by G apart from the record's
//   Fields() (see FieldGroup below), so that the group can compile as a record part.
//
// A derived record includes its base's fields by joining the tuples (InheritedFields below):
//     return std::tuple_cat(Runtime::InheritedFields<Base, Self>(), std::tuple{Field(...), ...});
//
// An inline record with many fields compiles its schema in a file of its own, as a record part
// (RUNTIME_RECORD_PART_ELSEWHERE below): the record that holds it inline then joins the part's
// compiled tables when it is first read or written, instead of compiling the inline record's
// fields again. The document is the same either way.
//
// A type of another layer that cannot declare Fields() itself gets them, or a conversion of its
// own, from a DataConverter<V> defined for it (see data_value.h).
//
// Flags of a field:
// - kIgnoreNull: left out of the document while the value is null (an empty optional, a null
//   pointer, an empty raw value).
// - kReplace: a collection read from the document replaces the member's content; without it,
//   entries are added to what the constructor put there (list and set entries appended,
//   dictionary entries set by key).
// - kStoredInAsset, kRemoteWritable: settings members authored in the settings asset, and members
//   that remote configuration may overwrite. The codecs store members whatever these say; a
//   reader can be restricted to members carrying some flags (see PopulateFromJson), in every
//   record that flags its fields so; a record none of whose fields carries either flag (a
//   colour, a vector) is a plain value, read whole once its member may be read.

#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/runtime/flags.h"

namespace Runtime {

class DataReader;
class DataWriter;

template <class T>
struct RecordTag {};

// A record of any declared type, as the codecs take it: bound once per type so that the codec
// entry points need not be templates.
struct RecordOps {
    void (*write)(const void* record, DataWriter& writer);
    void (*read)(void* record, DataReader& reader);
};

// A large record whose conversions compile in one .cc file only, instead of in every file that
// reads or writes it (or a record that holds it). Its header declares, next to the type and in
// its namespace,
//
//     RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameSaveData)
//
// and one .cc file, which sees the complete type and those of its members, defines them with
// RUNTIME_RECORD_CONVERSIONS(GameSaveData). Records of that type are then read and written
// through those conversions everywhere; several such .cc files compile in parallel.
template <class T>
concept RecordCompiledElsewhere = requires {
    { RuntimeRecordOps(RecordTag<T>{}) } -> std::same_as<const RecordOps&>;
};

enum class FieldFlags : std::uint32_t {
};

RUNTIME_FLAG_ENUM(FieldFlags)

inline constexpr FieldFlags kNoFlags{0};
inline constexpr FieldFlags kIgnoreNull{1u << 0};
inline constexpr FieldFlags kReplace{1u << 1};
inline constexpr FieldFlags kStoredInAsset{1u << 2};
inline constexpr FieldFlags kRemoteWritable{1u << 3};

namespace Detail {

// A key that reading looks up, and how to read it into the record: `read` takes the record, or
// what `reach` gives of it when set (a record part within the record).
struct ReadEntry {
    std::string_view key;
    FieldFlags flags;
    void (*read)(void* record, DataReader& reader);
    void* (*reach)(void* record) = nullptr;
};

// The read entry of a key that a record writes from other state and never reads back (a getter's
// value): a document the record wrote holds it, so reading passes over it without a warning.
void PassOverDerivedValue(void* record, DataReader& reader);

}  // namespace Detail

// The compiled schema of a record that other records hold inline: its fields written in order
// (without the document around them), the keys it reads in declaration order, the keys it
// writes. Declared next to the record's type in its header, in its namespace,
//
//     RUNTIME_RECORD_PART_ELSEWHERE(CoreSaveArea);
//
// and defined in one .cc file, which sees the complete types of its fields, with
// RUNTIME_RECORD_PART(CoreSaveArea) (data_value.h). A record that holds it with Inline or
// InlineBase joins these tables at run time, so the part's fields compile once, in that file.
// Two fields of the joined record that read or write one key are reported when the joined
// record is first read or written (compiled fields are checked at compile time).
struct RecordPart {
    void (*writeFields)(const void* record, DataWriter& writer);
    std::span<const Detail::ReadEntry> readEntries;
    std::span<const std::string_view> writtenKeys;
};

template <class T>
concept RecordPartElsewhere = requires {
    { RuntimeRecordPart(RecordTag<T>{}) } -> std::same_as<const RecordPart&>;
};

// The hook through which other layers make their types storable; see data_value.h.
template <class V>
struct DataConverter;

// A type whose stored fields are declared, by itself or by its DataConverter.
template <class T>
concept Record = requires {
    T::Fields();
}

|| requires {
    DataConverter<T>::Fields();
};

template <Record T>
constexpr auto RecordFields() {
    if constexpr (requires { DataConverter<T>::Fields(); }) {
        return DataConverter<T>::Fields();
    } else {
        return T::Fields();
    }
}

// The fields of base record B, as a derived record's Fields() joins them:
//     return std::tuple_cat(Runtime::InheritedFields<Base, Self>(), std::tuple{Field(...), ...});
// Naming the derived record's Self makes the call dependent, so that the base's field
// descriptions are built where the derived record is read or written, like its own, instead of
// in every file that includes its header (a plain Base::Fields() is built where it is named).
template <class B, class Self>
constexpr auto InheritedFields() {
    return RecordFields<B>();
}

// A group of the fields of record T declared in a type of its own, G, which names T
// (`using GroupOf = T;`) and lists in its Fields() fields of T's members. T holds the group with
// InlineGroup<G>(); its fields are stored at T's level and read and written on T itself. A record
// with many fields splits them into groups, each a record part compiled in a file of its own
// (RUNTIME_RECORD_PART_ELSEWHERE(G)), since a record's own members cannot move into base
// classes when their types are declared inside the record.
template <class G>
concept FieldGroup = requires {
    typename G::GroupOf;
};

template <class S>
struct FieldOwnerOf {
    using Type = S;
};

template <FieldGroup G>
struct FieldOwnerOf<G> {
    using Type = typename G::GroupOf;
};

// The class whose members the fields of S name: S itself, or the record that group S belongs to.
template <class S>
using FieldOwner = typename FieldOwnerOf<S>::Type;

// Collections as the codecs see them: sequences (arrays in iteration order), sets and maps.
template <class C>
concept MapCollection = requires(C& c, const typename C::key_type& key) {
    typename C::mapped_type;
    c.insert_or_assign(key, std::declval<typename C::mapped_type>());
    c.begin();
    c.clear();
};

template <class C>
concept SetCollection = !MapCollection<C> && requires(C & c, const typename C::key_type& key) {
    c.insert(key);
    c.begin();
    c.clear();
};

template <class C>
concept SequenceCollection =
    !std::same_as<C, std::string> && requires(C & c, typename C::value_type&& value) {
    c.push_back(std::move(value));
    c.begin();
    c.clear();
};

template <class C>
concept Collection = MapCollection<C> || SetCollection<C> || SequenceCollection<C>;

namespace Detail {

// Internal flag: an alias key, read but never written.
inline constexpr FieldFlags kAliasFlag{1u << 31};

template <class F>
struct GetterTraits;

template <class C, class R>
struct GetterTraits<R (C::*)() const> {
    using Owner = C;
    using Result = R;
};

template <class C, class R>
struct GetterTraits<R (C::*)() const noexcept> : GetterTraits<R (C::*)() const> {};

template <class F>
struct SetterTraits;

template <class C, class A>
struct SetterTraits<void (C::*)(A)> {
    using Owner = C;
    using Argument = std::remove_cvref_t<A>;
};

template <class C, class A>
struct SetterTraits<void (C::*)(A) noexcept> : SetterTraits<void (C::*)(A)> {};

}  // namespace Detail

template <class Owner, class V>
struct MemberField {
    using Value = V;
    std::string_view key;
    V Owner::*member;
    FieldFlags flags;

    static constexpr bool kInline = false;
    static constexpr bool kWritable = true;
    static constexpr bool kReadable = true;

    // False for an alias key.
    constexpr bool Written() const { return !HasFlag(flags, Detail::kAliasFlag); }

    const V& Get(const Owner& owner) const { return owner.*member; }

    template <class Fill>
    void Update(Owner& owner, Fill&& fill) const {
        fill(owner.*member);
    }
};

template <class Owner, class GetFn, class SetFn>
struct PropertyField {
    using Value = std::remove_cvref_t<typename Detail::GetterTraits<GetFn>::Result>;
    std::string_view key;
    GetFn getter;
    SetFn setter;
    FieldFlags flags;

    static constexpr bool kInline = false;
    static constexpr bool kWritable = true;
    static constexpr bool kReadable = true;

    constexpr bool Written() const { return true; }

    decltype(auto) Get(const Owner& owner) const { return (owner.*getter)(); }

    template <class Fill>
    void Update(Owner& owner, Fill&& fill) const {
        Value value((owner.*getter)());
        fill(value);
        (owner.*setter)(std::move(value));
    }
};

template <class Owner, class GetFn>
struct GetterField {
    using Result = typename Detail::GetterTraits<GetFn>::Result;
    using Value = std::remove_cvref_t<Result>;
    std::string_view key;
    GetFn getter;
    FieldFlags flags;

    static constexpr bool kInline = false;
    static constexpr bool kWritable = true;

    constexpr bool Written() const { return true; }

    // Only an owned record or collection, reached by const reference, is filled in place.
    static constexpr bool kReadable =
        std::is_lvalue_reference_v<Result> && (Record<Value> || Collection<Value>);

    decltype(auto) Get(const Owner& owner) const { return (owner.*getter)(); }

    template <class Fill>
    void Update(Owner& owner, Fill&& fill) const requires kReadable {
        // The getter names a sub-object of `owner`, which is not const here.
        fill(const_cast<Value&>((owner.*getter)()));
    }
};

template <class Owner, class SetFn>
struct SetterField {
    using Value = typename Detail::SetterTraits<SetFn>::Argument;
    std::string_view key;
    SetFn setter;
    FieldFlags flags;

    static constexpr bool kInline = false;
    static constexpr bool kWritable = false;
    static constexpr bool kReadable = true;

    constexpr bool Written() const { return false; }

    template <class Fill>
    void Update(Owner& owner, Fill&& fill) const {
        Value value{};
        fill(value);
        (owner.*setter)(std::move(value));
    }
};

template <class Owner, class R>
struct InlineField {
    using Value = R;
    R Owner::*member;

    static constexpr bool kInline = true;

    // The inline record within `owner` (const when `owner` is).
    template <class O>
    constexpr auto& Of(O& owner) const {
        return owner.*member;
    }
};

template <class B>
struct InlineBaseField {
    using Value = B;

    static constexpr bool kInline = true;

    template <class O>
    static constexpr auto& Of(O& owner) {
        return static_cast<std::conditional_t<std::is_const_v<O>, const B&, B&>>(owner);
    }
};

template <class G>
struct InlineGroupField {
    using Value = G;

    static constexpr bool kInline = true;

    // The group's fields are the record's own: the group is the record itself.
    template <class O>
    static constexpr auto& Of(O& owner) {
        static_assert(FieldGroup<G> && std::is_same_v<std::remove_const_t<O>, FieldOwner<G>>,
                      "a field group is held by the record it names");
        return owner;
    }
};

template <class Owner, class V>
constexpr MemberField<Owner, V> Field(std::string_view key, V Owner::*member,
                                      FieldFlags flags = kNoFlags) {
    return {key, member, flags};
}

template <class Owner, class V>
constexpr MemberField<Owner, V> Alias(std::string_view key, V Owner::*member,
                                      FieldFlags flags = kNoFlags) {
    return {key, member, flags | Detail::kAliasFlag};
}

template <class Get, class Set>
constexpr auto Property(std::string_view key, Get getter, Set setter, FieldFlags flags = kNoFlags) {
    using Owner = typename Detail::GetterTraits<Get>::Owner;
    static_assert(std::is_base_of_v<
                      typename Detail::SetterTraits<Set>::Owner,
                      Owner> || std::is_base_of_v<Owner, typename Detail::SetterTraits<Set>::Owner>,
                  "getter and setter belong to unrelated classes");
    return PropertyField<Owner, Get, Set>{key, getter, setter, flags};
}

template <class Get>
constexpr auto Getter(std::string_view key, Get getter, FieldFlags flags = kNoFlags) {
    return GetterField<typename Detail::GetterTraits<Get>::Owner, Get>{key, getter, flags};
}

template <class Set>
constexpr auto Setter(std::string_view key, Set setter, FieldFlags flags = kNoFlags) {
    return SetterField<typename Detail::SetterTraits<Set>::Owner, Set>{key, setter, flags};
}

// A record part compiled elsewhere is accepted on its declaration alone (the disjunction stops
// there), so that naming it does not instantiate its Fields() in every file that sees the holder.
template <class Owner, class R>
requires RecordPartElsewhere<R> || Record<R>

constexpr InlineField<Owner, R> Inline(R Owner::*member) {
    return {member};
}

template <class B>
requires RecordPartElsewhere<B> || Record<B>

constexpr InlineBaseField<B> InlineBase() {
    return {};
}

// G may still be incomplete here (a group declared inside its record); it is complete where the
// record's fields are read, written or walked.
template <class G>
constexpr InlineGroupField<G> InlineGroup() {
    return {};
}

// Calls visit(field, owner) for every field that S declares, on `owner` (S itself, or the record
// of field group S), with inline records flattened as ForEachField does.
template <class S, class O, class Visit>
void ForEachFieldOf(O& owner, Visit&& visit) {
    static constexpr auto kFields = RecordFields<S>();
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using Field = std::remove_cvref_t<decltype(field)>;
                    if constexpr (Field::kInline) {
                        ForEachFieldOf<typename Field::Value>(field.Of(owner), visit);
                    } else {
                        visit(field, owner);
                    }
                }(),
                ...);
        },
        kFields);
}

// Calls visit(field, owner) for every field of `record` in declaration order, with inline
// records flattened (`owner` is then the inline sub-record). `record` may be const; a visitor
// that changes values takes a non-const record.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    ForEachFieldOf<std::remove_const_t<T>>(record, visit);
}

}  // namespace Runtime

#define RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(T)                                                    \
    const ::Runtime::RecordOps& RuntimeRecordOps(::Runtime::RecordTag<T>)

#define RUNTIME_RECORD_PART_ELSEWHERE(T)                                                           \
    const ::Runtime::RecordPart& RuntimeRecordPart(::Runtime::RecordTag<T>)
