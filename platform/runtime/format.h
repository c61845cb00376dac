#pragma once

// Composite formatting of message texts: `Format("Add module {0}", name)`.
//
// A composite text holds literal text and format items "{index[,alignment][:formatString]}":
// `index` picks the argument; a positive `alignment` right-aligns the item in that many columns, a
// negative one left-aligns it; "{{" and "}}" stand for literal braces. A malformed composite or an
// index past the last argument throws FormatException.
//
// Arguments are integers, floating-point numbers, bool ("True"/"False"), char, texts, and any type
// with a `ToString()` member or a free `ToString(const T&)` found by argument-dependent lookup. A
// type whose `ToString(std::string_view format)` member exists receives the item's format string.
//
// Numbers take the standard numeric format strings of the invariant culture, a letter with an
// optional precision of up to two digits:
//   D[n]  integers only, at least n digits:             Format("{0:D3}", -7)      "-007"
//   X[n]  integers only, hex (x for lower case); negative values print their two's complement at
//         the argument's width:                         Format("{0:X}", -1)       "FFFFFFFF"
//   N[n]  group separators, n decimals (default 2):     Format("{0:N}", 1234.5)   "1,234.50"
//   F[n]  fixed, n decimals (default 2):                Format("{0:F1}", 2.25)    "2.2"
//   G[n]  general (also the empty format): integers in full; floating point as the shortest text
//         that reads back as the same value, in scientific form when the exponent is below -4 or
//         reaches the digits the type can hold (17 for double, 9 for float):
//         "1.5", "0.0001", "1E-05", "1E+17"; float prints at its own precision ("0.1"). With n,
//         n significant digits.
//   P[n]  percent, n decimals (default 2), "n %" as the invariant culture writes it:
//                                                       Format("{0:P0}", 0.5)     "50 %"
// Custom digit placeholders: "0"s before an optional point give the fewest integer digits, "0"s
// after it the decimals always shown, then "#"s the decimals shown when not zero:
//                                                       Format("{0:0.##}", 2.5)   "2.5"
//                                                       Format("{0:00.0#}", 3)    "03.0"
// Rounding to a precision works on the exact binary value, halves to even ("{0:F2}" of 0.125 is
// "0.12", of 2.675 is "2.67"). Infinity and NaN print as "Infinity", "-Infinity" and "NaN". Any
// other format string throws FormatException.
//
// No locale and no streams are involved; an item appends straight to the result text. The
// forms taking NumberFormatSymbols write those separators in place of the invariant "." and ","
// (culture_info.h gives a culture's).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Runtime {

enum class FormatArgKind {
    Signed,
    Unsigned,
    Single,
    Double,
    Bool,
    Text,
    Object,
};

namespace Detail {

template <class T>
concept HasFormattableToString = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};

template <class T>
concept HasMemberToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept HasFreeToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};

}  // namespace Detail

// One argument of a format call, referring to the caller's value (valid for the call only).
class FormatArg {
public:
    template <class T>
    static FormatArg From(const T& value);

    FormatArgKind Kind() const { return _kind; }

    bool IsInteger() const {
        return _kind == FormatArgKind::Signed || _kind == FormatArgKind::Unsigned;
    }

    bool IsNumber() const { return IsInteger() || IsFloatingPoint(); }

    bool IsFloatingPoint() const {
        return _kind == FormatArgKind::Single || _kind == FormatArgKind::Double;
    }

    std::int64_t Signed() const { return _value.signedValue; }

    std::uint64_t Unsigned() const { return _value.unsignedValue; }

    float Single() const { return _value.singleValue; }

    bool Bool() const { return _value.boolValue; }

    std::string_view Text() const { return {_value.text.data, _value.text.size}; }

    // The value of any numeric kind as a double.
    double AsDouble() const;

    // Size in bytes of the integer argument's type (the width of its hex form).
    int IntegerSize() const { return _integerSize; }

    // The text of an Object argument under `format`.
    std::string ObjectText(std::string_view format) const {
        return _value.object.text(_value.object.value, format);
    }

private:
    using ObjectTextFunction = std::string (*)(const void* value, std::string_view format);

    union Value {
        std::int64_t signedValue;
        std::uint64_t unsignedValue;
        float singleValue;
        double doubleValue;
        bool boolValue;

        struct {
            const char* data;
            std::size_t size;
        } text;

        struct {
            const void* value;
            ObjectTextFunction text;
        } object;
    };

    FormatArg(FormatArgKind kind, Value value, int integerSize = 0)
        : _kind(kind)
        , _integerSize(integerSize)
        , _value(value) {}

    static FormatArg FromText(std::string_view text) {
        Value value;
        value.text = {text.data(), text.size()};
        return {FormatArgKind::Text, value};
    }

    FormatArgKind _kind;
    int _integerSize;
    Value _value;
};

// The separators of formatted numbers; the defaults are the invariant culture's. Digits are always
// ASCII and the negative sign is always "-".
struct NumberFormatSymbols {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    static const NumberFormatSymbols& Invariant();
};

// Gets the first chance to format each argument of a call. It returns the argument's text, or
// nothing to let the standard formatting run.
class ICustomFormatter {
public:
    virtual ~ICustomFormatter() = default;

    // `format` is the item's format string, empty when the item has none.
    virtual std::optional<std::string> Format(std::string_view format,
                                              const FormatArg& arg) const = 0;
};

// Formats the arguments of an already built list; `formatter` may be null.
std::string FormatComposite(const ICustomFormatter* formatter, std::string_view composite,
                            std::span<const FormatArg> args);
std::string FormatComposite(const NumberFormatSymbols& symbols, const ICustomFormatter* formatter,
                            std::string_view composite, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg::From(args)...};
    return FormatComposite(nullptr, composite, list);
}

template <class... Args>
std::string Format(const ICustomFormatter& formatter, std::string_view composite,
                   const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg::From(args)...};
    return FormatComposite(&formatter, composite, list);
}

// The text of one value under a format string, as a format item "{0:format}" gives it.
std::string FormatValue(const FormatArg& arg, std::string_view format);
std::string FormatValue(const NumberFormatSymbols& symbols, const FormatArg& arg,
                        std::string_view format);

template <class T>
std::string FormatValue(const T& value, std::string_view format) {
    return FormatValue(FormatArg::From(value), format);
}

template <class T>
FormatArg FormatArg::From(const T& value) {
    Value stored;
    if constexpr (std::is_same_v<T, bool>) {
        stored.boolValue = value;
        return {FormatArgKind::Bool, stored};
    } else if constexpr (std::is_same_v<T, char>) {
        return FromText(std::string_view(&value, 1));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        stored.signedValue = value;
        return {FormatArgKind::Signed, stored, static_cast<int>(sizeof(T))};
    } else if constexpr (std::is_integral_v<T>) {
        stored.unsignedValue = value;
        return {FormatArgKind::Unsigned, stored, static_cast<int>(sizeof(T))};
    } else if constexpr (std::is_same_v<T, float>) {
        stored.singleValue = value;
        return {FormatArgKind::Single, stored};
    } else if constexpr (std::is_floating_point_v<T>) {
        stored.doubleValue = static_cast<double>(value);
        return {FormatArgKind::Double, stored};
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        // A null text prints as nothing.
        return FromText(value == nullptr ? std::string_view() : std::string_view(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return FromText(std::string_view(value));
    } else if constexpr (Detail::HasFormattableToString<T>) {
        stored.object = {&value, [](const void* object, std::string_view format) {
                             return std::string(static_cast<const T*>(object)->ToString(format));
                         }};
        return {FormatArgKind::Object, stored};
    } else if constexpr (Detail::HasMemberToString<T>) {
        stored.object = {&value, [](const void* object, std::string_view) {
                             return std::string(static_cast<const T*>(object)->ToString());
                         }};
        return {FormatArgKind::Object, stored};
    } else {
        static_assert(Detail::HasFreeToString<T>,
                      "a format argument needs a ToString() member or a free ToString(const T&)");
        stored.object = {&value, [](const void* object, std::string_view) {
                             return std::string(ToString(*static_cast<const T*>(object)));
                         }};
        return {FormatArgKind::Object, stored};
    }
}

}  // namespace Runtime
