/*
 * Turns chosen enumerations into bit sets while others keep their strict typing. The macro puts a
 * marker function and the operators beside the enumeration, the FlagEnum concept detects the
 * marker, and HasFlag accepts just the types that satisfy the concept. FlagBits does the
 * conversion to integers for both sides. Everything is constexpr, so flag sets can be built and
 * tested at compile time.
 */
#pragma once

// Enumerations used as sets of bit flags (options, modes, marks) get their operators from one
// declaration next to the enumeration, in its namespace:
//
//     enum class ForgetOptions : std::int32_t { None = 0, LogSucceededInRuntime = 1, ... };
//     RUNTIME_FLAG_ENUM(ForgetOptions)
//
// which defines |, &, ^, ~ and |=, &=, ^=. Runtime::HasFlag(value, flag) is true when every bit
// of `flag` is set in `value`; it compiles only for enumerations declared this way.

#include <concepts>
#include <type_traits>

namespace Runtime {

// The marker call is unqualified and is found by argument-dependent lookup, so the macro must be
// expanded in the enumeration's own namespace. Only the marker's return type is checked; the
// function is not run.
template <class E>
concept FlagEnum = std::is_enum_v<E> && requires(E value) {
    { RuntimeIsFlagEnum(value) } -> std::same_as<bool>;
};

namespace Detail {

// Left unconstrained because the macro's operators call it too. Scoped enumerations do not convert
// to integers by themselves.
template <class E>
constexpr std::underlying_type_t<E> FlagBits(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace Detail

// With value 5, flag 4 is present (5 & 4 = 4), but flag 6 is not (5 & 6 = 4), although one of its
// bits is set. A zero flag is present in every value.
template <FlagEnum E>
constexpr bool HasFlag(E value, E flag) {
    return (Detail::FlagBits(value) & Detail::FlagBits(flag)) == Detail::FlagBits(flag);
}

}  // namespace Runtime

// Names are qualified from ::Runtime so that the macro works in any namespace. Results may be
// combinations with no enumerator of their own, and ~ also sets bits that no enumerator names. The
// backslashes join the lines before comments are removed, so a line comment inside the body would
// swallow the rest of it.
#define RUNTIME_FLAG_ENUM(E)                                                                       \
    constexpr bool RuntimeIsFlagEnum(E) {                                                          \
        return true;                                                                               \
    }                                                                                              \
    constexpr E operator|(E a, E b) {                                                              \
        return static_cast<E>(::Runtime::Detail::FlagBits(a) | ::Runtime::Detail::FlagBits(b));    \
    }                                                                                              \
    constexpr E operator&(E a, E b) {                                                              \
        return static_cast<E>(::Runtime::Detail::FlagBits(a) & ::Runtime::Detail::FlagBits(b));    \
    }                                                                                              \
    constexpr E operator^(E a, E b) {                                                              \
        return static_cast<E>(::Runtime::Detail::FlagBits(a) ^ ::Runtime::Detail::FlagBits(b));    \
    }                                                                                              \
    constexpr E operator~(E a) {                                                                   \
        return static_cast<E>(~::Runtime::Detail::FlagBits(a));                                    \
    }                                                                                              \
    constexpr E& operator|=(E& a, E b) {                                                           \
        return a = a | b;                                                                          \
    }                                                                                              \
    constexpr E& operator&=(E& a, E b) {                                                           \
        return a = a & b;                                                                          \
    }                                                                                              \
    constexpr E& operator^=(E& a, E b) {                                                           \
        return a = a ^ b;                                                                          \
    }
