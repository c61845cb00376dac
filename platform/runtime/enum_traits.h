#pragma once

// Member tables of enumerations: names, values and marks, declared once next to the enumeration
// and compiled once, in one .cc file, so that the files that include the enumeration's header
// neither expand nor sort its table.
//
//     // resource_type.h
//     enum class ResourceType : std::int32_t { None = 0, Wood = 1, Stone = 2, Clay = 3 };
//     RUNTIME_TYPE_NAME(ResourceType, "Game.ResourceType")
//     RUNTIME_ENUM_MEMBERS_ELSEWHERE(ResourceType);
//
//     // resource_type.cc
//     RUNTIME_ENUM_MEMBERS(ResourceType, (None, Runtime::kEnumIgnored), Wood, Stone,
//                          (Clay, Runtime::kEnumObsolete))
//
// A member is its bare name or a parenthesised (name, marks) pair. Both macros go in the
// namespace that declares the enumeration (also for one nested in a class); an enumeration of a
// single .cc file needs only RUNTIME_ENUM_MEMBERS. Data codecs, enumeration utilities and
// developer tools all read this one table:
//
// - EnumMembers<E>(): every declared member in ascending order of value, values compared as
//   unsigned numbers (members with negative values come last; members sharing a value stand
//   next to each other in declaration order).
// - EnumName(value): the name of the first member with that value, or the value's decimal text
//   when no member has it (an undeclared number or a combination of flags).
// - TryParseEnum<E>(text): a member by its exact name, or any decimal number (optional minus
//   sign) that fits the underlying type; nothing otherwise.

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/type_info.h"

namespace Runtime {

// Marks of a member, for the utilities that skip some members.
using EnumMarks = unsigned;
inline constexpr EnumMarks kEnumNoMarks = 0;
inline constexpr EnumMarks kEnumObsolete = 1;  // kept for old data; hidden from member lists
inline constexpr EnumMarks kEnumIgnored = 2;   // a sentinel such as None or Count

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
    EnumMarks marks = kEnumNoMarks;

    constexpr bool IsObsolete() const { return (marks & kEnumObsolete) != 0; }

    constexpr bool IsIgnored() const { return (marks & kEnumIgnored) != 0; }
};

// The compiled table of an enumeration: its members by value and by name.
template <class E>
struct EnumTable {
    std::span<const EnumMember<E>> byValue;
    std::span<const EnumMember<E>> byName;
};

// An enumeration with a member table (RUNTIME_ENUM_MEMBERS).
template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires {
    { RuntimeEnumTable(TypeTag<E>{}) } -> std::same_as<const EnumTable<E>&>;
};

namespace Detail {

template <class E>
constexpr auto UnsignedValue(E value) {
    return static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(value);
}

// The members reordered by `less`, ties kept in declaration order. Sorting positions with
// std::sort keeps the compile-time cost at N log N even for tables of several hundred members.
template <class E, std::size_t N, class Less>
constexpr std::array<EnumMember<E>, N> StableSorted(const std::array<EnumMember<E>, N>& members,
                                                    Less less) {
    std::array<std::size_t, N> order{};
    for (std::size_t i = 0; i < N; ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (less(members[a], members[b])) {
            return true;
        }
        return !less(members[b], members[a]) && a < b;
    });
    std::array<EnumMember<E>, N> sorted{};
    for (std::size_t i = 0; i < N; ++i) {
        sorted[i] = members[order[i]];
    }
    return sorted;
}

template <class E, std::size_t N>
constexpr std::array<EnumMember<E>, N> SortedByValue(const std::array<EnumMember<E>, N>& members) {
    return StableSorted(members, [](const EnumMember<E>& a, const EnumMember<E>& b) {
        return UnsignedValue(a.value) < UnsignedValue(b.value);
    });
}

template <class E, std::size_t N>
constexpr std::array<EnumMember<E>, N> SortedByName(const std::array<EnumMember<E>, N>& members) {
    return StableSorted(
        members, [](const EnumMember<E>& a, const EnumMember<E>& b) { return a.name < b.name; });
}

template <class E>
std::string DecimalText(E value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer,
                                static_cast<std::underlying_type_t<E>>(value));
    return std::string(buffer, result.ptr);
}

}  // namespace Detail

template <DeclaredEnum E>
std::span<const EnumMember<E>> EnumMembers() {
    return RuntimeEnumTable(TypeTag<E>{}).byValue;
}

// The member of `value`: the first in table order, or none for an undeclared value.
template <DeclaredEnum E>
const EnumMember<E>* FindEnumMember(E value) {
    std::span<const EnumMember<E>> members = RuntimeEnumTable(TypeTag<E>{}).byValue;
    // Binary search for the first member not below `value`.
    std::size_t low = 0;
    std::size_t high = members.size();
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        if (Detail::UnsignedValue(members[middle].value) < Detail::UnsignedValue(value)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low < members.size() && members[low].value == value ? &members[low] : nullptr;
}

template <DeclaredEnum E>
std::string EnumName(E value) {
    const EnumMember<E>* member = FindEnumMember(value);
    return member != nullptr ? std::string(member->name) : Detail::DecimalText(value);
}

template <DeclaredEnum E>
std::optional<E> TryParseEnum(std::string_view text) {
    std::span<const EnumMember<E>> members = RuntimeEnumTable(TypeTag<E>{}).byName;
    std::size_t low = 0;
    std::size_t high = members.size();
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        if (members[middle].name < text) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low < members.size() && members[low].name == text) {
        return members[low].value;
    }
    std::underlying_type_t<E> number{};
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return static_cast<E>(number);
}

}  // namespace Runtime

// Declares the member table of `Enum`, defined in a .cc file; see the top of this file.
#define RUNTIME_ENUM_MEMBERS_ELSEWHERE(Enum)                                                       \
    const ::Runtime::EnumTable<Enum>& RuntimeEnumTable(::Runtime::TypeTag<Enum>)

// Defines the member table of `Enum`; see the top of this file.
#define RUNTIME_ENUM_MEMBERS(Enum, ...)                                                            \
    RUNTIME_ENUM_TABLE_OF(                                                                         \
        Enum, std::to_array<::Runtime::EnumMember<Enum>>(                                          \
                  {RUNTIME_DETAIL_FOR_EACH(RUNTIME_DETAIL_ENUM_ENTRY, Enum, __VA_ARGS__)}))

// Defines the member table of `Enum` from an expression that gives its members, a
// std::array<Runtime::EnumMember<Enum>, N> (for a table made with a list macro of its own).
#define RUNTIME_ENUM_TABLE_OF(Enum, members)                                                       \
    const ::Runtime::EnumTable<Enum>& RuntimeEnumTable(::Runtime::TypeTag<Enum>) {                 \
        static constexpr auto kDeclared = members;                                                 \
        static constexpr auto kByValue = ::Runtime::Detail::SortedByValue(kDeclared);              \
        static constexpr auto kByName = ::Runtime::Detail::SortedByName(kDeclared);                \
        static constexpr ::Runtime::EnumTable<Enum> kTable{kByValue, kByName};                     \
        return kTable;                                                                             \
    }

// A member is `Name` or `(Name, marks)`.
#define RUNTIME_DETAIL_ENUM_ENTRY(Enum, member)                                                    \
    RUNTIME_DETAIL_CAT(RUNTIME_DETAIL_ENUM_ENTRY_, RUNTIME_DETAIL_IS_PARENTHESISED(member))        \
    (Enum, member)
#define RUNTIME_DETAIL_ENUM_ENTRY_0(Enum, name) {#name, Enum::name, ::Runtime::kEnumNoMarks},
#define RUNTIME_DETAIL_ENUM_ENTRY_1(Enum, pair)                                                    \
    RUNTIME_DETAIL_ENUM_MARKED_ENTRY(Enum, RUNTIME_DETAIL_UNWRAP pair)
#define RUNTIME_DETAIL_ENUM_MARKED_ENTRY(...) RUNTIME_DETAIL_ENUM_MARKED_ENTRY_(__VA_ARGS__)
#define RUNTIME_DETAIL_ENUM_MARKED_ENTRY_(Enum, name, marks) {#name, Enum::name, marks},
#define RUNTIME_DETAIL_UNWRAP(...) __VA_ARGS__

#define RUNTIME_DETAIL_CAT(a, b) RUNTIME_DETAIL_CAT_(a, b)
#define RUNTIME_DETAIL_CAT_(a, b) a##b
#define RUNTIME_DETAIL_IS_PARENTHESISED(x)                                                         \
    RUNTIME_DETAIL_SECOND_OF(RUNTIME_DETAIL_PAREN_PROBE x, 0, )
#define RUNTIME_DETAIL_PAREN_PROBE(...) ~, 1
#define RUNTIME_DETAIL_SECOND_OF(...) RUNTIME_DETAIL_SECOND_OF_(__VA_ARGS__)
#define RUNTIME_DETAIL_SECOND_OF_(a, b, ...) b

// RUNTIME_DETAIL_FOR_EACH(macro, context, items...) expands macro(context, item) for every
// item (up to 1365 items).
#define RUNTIME_DETAIL_FOR_EACH(macro, context, ...)                                               \
    __VA_OPT__(RUNTIME_DETAIL_EXPAND(RUNTIME_DETAIL_FOR_EACH_STEP(macro, context, __VA_ARGS__)))
#define RUNTIME_DETAIL_FOR_EACH_STEP(macro, context, item, ...)                                    \
    macro(context, item) __VA_OPT__(                                                               \
        RUNTIME_DETAIL_FOR_EACH_AGAIN RUNTIME_DETAIL_PARENS(macro, context, __VA_ARGS__))
#define RUNTIME_DETAIL_PARENS ()
#define RUNTIME_DETAIL_FOR_EACH_AGAIN() RUNTIME_DETAIL_FOR_EACH_STEP
#define RUNTIME_DETAIL_EXPAND(...)                                                                 \
    RUNTIME_DETAIL_EXPAND5(                                                                        \
        RUNTIME_DETAIL_EXPAND5(RUNTIME_DETAIL_EXPAND5(RUNTIME_DETAIL_EXPAND5(__VA_ARGS__))))
#define RUNTIME_DETAIL_EXPAND5(...)                                                                \
    RUNTIME_DETAIL_EXPAND4(                                                                        \
        RUNTIME_DETAIL_EXPAND4(RUNTIME_DETAIL_EXPAND4(RUNTIME_DETAIL_EXPAND4(__VA_ARGS__))))
#define RUNTIME_DETAIL_EXPAND4(...)                                                                \
    RUNTIME_DETAIL_EXPAND3(                                                                        \
        RUNTIME_DETAIL_EXPAND3(RUNTIME_DETAIL_EXPAND3(RUNTIME_DETAIL_EXPAND3(__VA_ARGS__))))
#define RUNTIME_DETAIL_EXPAND3(...)                                                                \
    RUNTIME_DETAIL_EXPAND2(                                                                        \
        RUNTIME_DETAIL_EXPAND2(RUNTIME_DETAIL_EXPAND2(RUNTIME_DETAIL_EXPAND2(__VA_ARGS__))))
#define RUNTIME_DETAIL_EXPAND2(...)                                                                \
    RUNTIME_DETAIL_EXPAND1(                                                                        \
        RUNTIME_DETAIL_EXPAND1(RUNTIME_DETAIL_EXPAND1(RUNTIME_DETAIL_EXPAND1(__VA_ARGS__))))
#define RUNTIME_DETAIL_EXPAND1(...) __VA_ARGS__
