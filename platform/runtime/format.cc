/*
 * Expands composite texts and formats single values by appending to one growing string.
 * FormatComposite scans the text, parses each item, offers its argument to the custom formatter
 * and otherwise passes it to AppendValue, which FormatValue enters directly. AppendValue tries
 * digit placeholders first for numbers, then picks a routine by the argument's kind. The integer
 * and floating-point routines reduce a value to a sign flag and bare digits, which AppendFixed and
 * AppendGeneral lay out with the caller's separators. A syntax error throws FormatException, so
 * the caller gets no partial text.
 */
#include "platform/runtime/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "platform/runtime/exception.h"

namespace Runtime {

namespace {

// Used by the parser and by the routines for each type, because a letter can parse and still not
// suit the value: "D2" parses, then AppendFloatingPoint rejects it.
constexpr std::string_view kBadSpecifier = "Format specifier was invalid.";
constexpr std::string_view kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the "
    "argument list.";
// Indexes and alignments stop here, so a typo cannot ask for a huge padding.
constexpr int kItemNumberLimit = 1'000'000;

// Digits the shortest text of a type may need; general format switches to scientific beyond.
constexpr int kDoubleRoundTripDigits = 17;
// The limits differ by type: 1e9 prints as "1E+09" from a float but as "1000000000" from a double.
constexpr int kSingleRoundTripDigits = 9;

// The offset is the scan position where the problem was noticed, counted from zero: "{x}" reports
// offset 1.
[[noreturn]] void ThrowMalformed(std::string_view reason, std::size_t offset) {
    throw FormatException(
        fmt::format("Input string was not in a correct format. {} at offset {}.", reason, offset));
}

struct StandardFormat {
    // Keeps its case, which selects the case of hex digits and of the exponent letter. Code that
    // compares letters applies Upper first.
    char specifier;  // 'G' for the empty format
    int precision;   // -1 when none was given
};

// Takes one letter and at most two digits, so the precision never passes 99; the buffer in
// AppendFloatingPoint relies on that. "F2" gives {'F', 2} and "F" gives {'F', -1}. Whether the
// letter suits the argument is decided later.
StandardFormat ParseStandardFormat(std::string_view format) {
    if (format.empty()) {
        return {'G', -1};
    }
    char letter = format[0];
    bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    if (!isLetter || format.size() > 3) {
        throw FormatException(std::string(kBadSpecifier));
    }
    int precision = -1;
    if (format.size() > 1) {
        // Drop the "none given" mark before adding digits; starting from -1 would turn "F2" into
        // -8.
        precision = 0;
        for (char digit : format.substr(1)) {
            if (digit < '0' || digit > '9') {
                throw FormatException(std::string(kBadSpecifier));
            }
            precision = precision * 10 + (digit - '0');
        }
    }
    return {letter, precision};
}

// Maps ASCII letters only, so the result does not depend on the locale.
char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Appends "1,234,567" for the digits "1234567".
void AppendGrouped(std::string& out, std::string_view digits, const NumberFormatSymbols& symbols) {
    // The first group takes what the groups of three leave over. When nothing is left over it must
    // be a full group, or "123456" would begin with a separator.
    std::size_t firstGroup = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits.substr(0, firstGroup));
    for (std::size_t i = firstGroup; i < digits.size(); i += 3) {
        out += symbols.groupSeparator;
        out.append(digits.substr(i, 3));
    }
}

// Fixed-point layout shared by F, N and P: sign, integer part (grouped for N and P), fraction.
void AppendFixed(std::string& out, bool negative, std::string_view integerDigits,
                 std::string_view fraction, bool grouped, const NumberFormatSymbols& symbols) {
    if (negative) {
        out += '-';
    }
    if (grouped) {
        AppendGrouped(out, integerDigits, symbols);
    } else {
        out.append(integerDigits);
    }
    // Without decimals the separator goes too: 12 under F0 is "12", not "12.".
    if (!fraction.empty()) {
        out += symbols.decimalSeparator;
        out.append(fraction);
    }
}

// General layout over significant digits: value = 0.d1d2d3... * 10^scale.
void AppendGeneral(std::string& out, bool negative, std::string_view digits, int scale,
                   int maxDigits, char exponentLetter, const NumberFormatSymbols& symbols) {
    if (negative) {
        out += '-';
    }
    // No digits means zero, since SplitScientific trims every zero away. The sign is already out,
    // so negative zero prints as "-0".
    if (digits.empty()) {
        out += '0';
        return;
    }
    // The scale is one above the scientific exponent. 0.0001 has scale -3 and stays in plain form;
    // 0.00001 has scale -4 and becomes "1E-05".
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (digits.size() > 1) {
            out += symbols.decimalSeparator;
            out.append(digits.substr(1));
        }
        int exponent = scale - 1;
        out += exponentLetter;
        out += exponent < 0 ? '-' : '+';
        fmt::format_to(std::back_inserter(out), "{:02}", exponent < 0 ? -exponent : exponent);
        return;
    }
    // The point falls inside or after the digits: "125" with scale 1 gives "1.25", and with scale
    // 5 gives "12500".
    if (scale > 0) {
        std::size_t integerCount = static_cast<std::size_t>(scale);
        if (digits.size() <= integerCount) {
            out.append(digits);
            out.append(integerCount - digits.size(), '0');
            return;
        }
        out.append(digits.substr(0, integerCount));
        out += symbols.decimalSeparator;
        out.append(digits.substr(integerCount));
        return;
    }
    // Here the scale lies between -3 and 0: "5" with scale -2 gives "0.005".
    out += '0';
    out += symbols.decimalSeparator;
    out.append(static_cast<std::size_t>(-scale), '0');
    out.append(digits);
}

// The result is a view into the caller's characters, which must outlive it. A text of zeros
// becomes empty.
std::string_view TrimTrailingZeros(std::string_view digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
    }
    return digits;
}

void AppendInteger(std::string& out, const FormatArg& arg, StandardFormat format,
                   const NumberFormatSymbols& symbols) {
    bool negative = arg.Kind() == FormatArgKind::Signed && arg.Signed() < 0;
    // Subtracting as unsigned also works for the lowest 64-bit value, whose signed negation would
    // overflow.
    std::uint64_t magnitude = arg.Kind() == FormatArgKind::Unsigned ? arg.Unsigned()
                              : negative ? 0 - static_cast<std::uint64_t>(arg.Signed())
                                         : static_cast<std::uint64_t>(arg.Signed());
    // A 64-bit magnitude has at most 20 digits, so to_chars has room enough.
    char digitBuffer[24];
    auto digitsEnd = std::to_chars(std::begin(digitBuffer), std::end(digitBuffer), magnitude).ptr;
    std::string_view digits(digitBuffer, static_cast<std::size_t>(digitsEnd - digitBuffer));
    int precision = format.precision;

    switch (Upper(format.specifier)) {
    case 'D':
        if (negative) {
            out += '-';
        }
        // The precision counts digits without the sign, so -45 under D4 is "-0045".
        if (precision > static_cast<int>(digits.size())) {
            out.append(static_cast<std::size_t>(precision) - digits.size(), '0');
        }
        out.append(digits);
        return;
    case 'X': {
        std::uint64_t bits = arg.Kind() == FormatArgKind::Unsigned
                                 ? arg.Unsigned()
                                 : static_cast<std::uint64_t>(arg.Signed());
        // Signed values were widened to 64 bits, so cut them back to the argument's size: an 8-bit
        // -1 prints "FF", not sixteen F's. Eight-byte values skip the mask because shifting by 64
        // is undefined.
        if (arg.IntegerSize() < 8) {
            bits &= (std::uint64_t{1} << (arg.IntegerSize() * 8)) - 1;
        }
        // The width is raised to at least 1 because a missing precision is -1, and fmt refuses a
        // negative width.
        if (format.specifier == 'X') {
            fmt::format_to(std::back_inserter(out), "{:0{}X}", bits, std::max(precision, 1));
        } else {
            fmt::format_to(std::back_inserter(out), "{:0{}x}", bits, std::max(precision, 1));
        }
        return;
    }
    case 'F':
    case 'N': {
        // An integer has no fraction of its own, so the decimals are all zeros: 1234 under N gives
        // "1,234.00".
        std::string zeros(static_cast<std::size_t>(precision < 0 ? 2 : precision), '0');
        AppendFixed(out, negative, digits, zeros, Upper(format.specifier) == 'N', symbols);
        return;
    }
    case 'P': {
        std::string zeros(static_cast<std::size_t>(precision < 0 ? 2 : precision), '0');
        // Multiplying by 100 in the text cannot overflow. Zero stays one digit, as "000" would
        // otherwise be printed.
        std::string scaled = magnitude == 0 ? std::string("0") : std::string(digits) + "00";
        AppendFixed(out, negative, scaled, zeros, true, symbols);
        out += " %";
        return;
    }
    case 'G': {
        if (precision <= 0 || precision >= static_cast<int>(digits.size())) {
            if (negative) {
                out += '-';
            }
            out.append(digits);
            return;
        }
        // Fewer significant digits than the value has: round half up, as integers do.
        std::string kept(digits.substr(0, static_cast<std::size_t>(precision)));
        int scale = static_cast<int>(digits.size());
        // A run of nines carries to the left. For 9996 under G3 the kept "999" turns into "000", a
        // leading 1 is inserted and the scale grows from 4 to 5, which gives "1E+04". Rounding
        // works on the magnitude, so halves move away from zero for negative values.
        if (digits[static_cast<std::size_t>(precision)] >= '5') {
            std::size_t i = kept.size();
            while (i > 0 && kept[i - 1] == '9') {
                kept[--i] = '0';
            }
            if (i == 0) {
                kept.insert(kept.begin(), '1');
                ++scale;
            } else {
                ++kept[i - 1];
            }
        }
        // The scale is larger than the precision on this path, so the result is scientific:
        // 1234567 under G3 gives "1.23E+06".
        AppendGeneral(out, negative, TrimTrailingZeros(kept), scale, precision,
                      format.specifier == 'g' ? 'e' : 'E', symbols);
        return;
    }
    default:
        throw FormatException(std::string(kBadSpecifier));
    }
}

// The significant digits and scale of a scientific text "-d.ddde+xx".
struct ScientificDigits {
    std::string digits;
    int scale;
};

// Drops the sign, which the caller takes from the value itself. "1.25e+02" gives digits "125" and
// scale 3, because 1.25 * 10^2 equals 0.125 * 10^3.
ScientificDigits SplitScientific(std::string_view text) {
    if (!text.empty() && text[0] == '-') {
        text.remove_prefix(1);
    }
    std::size_t exponentAt = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, exponentAt);
    int exponent = 0;
    std::string_view exponentText = text.substr(exponentAt + 1);
    // std::from_chars accepts a minus sign but not a plus sign.
    if (!exponentText.empty() && exponentText[0] == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    ScientificDigits result{{}, exponent + 1};
    for (char c : mantissa) {
        if (c != '.') {
            result.digits += c;
        }
    }
    result.digits = std::string(TrimTrailingZeros(result.digits));
    if (result.digits.empty()) {
        result.scale = 0;
    }
    return result;
}

template <class Float>
void AppendFloatingPoint(std::string& out, Float value, StandardFormat format,
                         const NumberFormatSymbols& symbols) {
    char specifier = Upper(format.specifier);
    // Checked before NaN and infinity, so an unsuitable format throws whatever the value is.
    if (specifier != 'F' && specifier != 'N' && specifier != 'P' && specifier != 'G') {
        throw FormatException(std::string(kBadSpecifier));
    }
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // signbit also sees negative zero. The sign survives rounding to zero: -0.001 under F2 gives
    // "-0.00".
    bool negative = std::signbit(value);
    int precision = format.precision;

    if (specifier == 'G') {
        // The longest text has 99 digits, a sign, a point and a five-character exponent, which
        // fits.
        char buffer[128];
        // Without a precision, to_chars gives the shortest digits that read back as the same
        // Float, so a float must not be widened to double first. With one, it counts decimals
        // after the first digit, hence the minus one.
        std::to_chars_result end =
            precision <= 0 ? std::to_chars(std::begin(buffer), std::end(buffer), value,
                                           std::chars_format::scientific)
                           : std::to_chars(std::begin(buffer), std::end(buffer), value,
                                           std::chars_format::scientific, precision - 1);
        ScientificDigits parts =
            SplitScientific(std::string_view(buffer, static_cast<std::size_t>(end.ptr - buffer)));
        int roundTripDigits =
            std::is_same_v<Float, float> ? kSingleRoundTripDigits : kDoubleRoundTripDigits;
        // The shortest form has its limit set by the type, not by the digits found, so 1500.0
        // stays "1500" though only two digits are significant.
        int maxDigits = precision <= 0
                            ? std::max(static_cast<int>(parts.digits.size()), roundTripDigits)
                            : precision;
        AppendGeneral(out, negative, parts.digits, parts.scale, maxDigits,
                      format.specifier == 'g' ? 'e' : 'E', symbols);
        return;
    }

    int decimals = precision < 0 ? 2 : precision;
    // Percent moves the point by two places on the exact digits, so ask for two more decimals.
    int requested = specifier == 'P' ? decimals + 2 : decimals;
    fmt::memory_buffer fixed;
    fmt::format_to(std::back_inserter(fixed), "{:.{}f}", std::fabs(value), requested);
    std::string_view text(fixed.data(), fixed.size());
    std::size_t point = text.find('.');
    // With no decimals there is no point, and the substring up to npos is the whole text.
    std::string_view integerDigits = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (specifier != 'P') {
        AppendFixed(out, negative, integerDigits, fraction, specifier == 'N', symbols);
        return;
    }
    // For 0.125 under P1 the text is "0.125": two decimals join the integer part as "012", the
    // leading zero goes, and "5" remains as the fraction, giving "12.5 %". At least two decimals
    // were requested, so both cuts stay in range.
    std::string scaled(integerDigits);
    scaled.append(fraction.substr(0, 2));
    std::size_t firstNonZero = scaled.find_first_not_of('0');
    // For a text of zeros the search returns npos, and the minimum keeps the last zero.
    scaled.erase(0, std::min(firstNonZero, scaled.size() - 1));
    AppendFixed(out, negative, scaled, fraction.substr(2), true, symbols);
    out += " %";
}

// A custom format of digit placeholders: one or more "0" before the point, then optionally a
// point with "0"s (decimals always shown) and "#"s (decimals shown when not zero): "0", "00",
// "0.##", "0.0#".
struct PlaceholderFormat {
    int integerZeros;
    int fractionZeros;
    int fractionHashes;
};

// Returns nothing for any other shape, which the caller then reads as a letter format. The two
// cannot be confused, since a placeholder format starts with "0". "0.0#" gives {1, 1, 1}.
std::optional<PlaceholderFormat> ParsePlaceholderFormat(std::string_view format) {
    PlaceholderFormat parsed{0, 0, 0};
    std::size_t pos = 0;
    for (; pos < format.size() && format[pos] == '0'; ++pos) {
        ++parsed.integerZeros;
    }
    if (parsed.integerZeros == 0) {
        return std::nullopt;
    }
    if (pos < format.size() && format[pos] == '.') {
        for (++pos; pos < format.size() && format[pos] == '0'; ++pos) {
            ++parsed.fractionZeros;
        }
        for (; pos < format.size() && format[pos] == '#'; ++pos) {
            ++parsed.fractionHashes;
        }
    }
    // Leftover characters, as in "0.#0", make the format no match, and so do more than 99
    // decimals.
    if (pos != format.size() || parsed.fractionZeros + parsed.fractionHashes > 99) {
        return std::nullopt;
    }
    return parsed;
}

// Rounds as F does (exact value, halves to even), then drops the optional trailing zeros.
void AppendPlaceholders(std::string& out, const FormatArg& arg, PlaceholderFormat format,
                        const NumberFormatSymbols& symbols) {
    const double value =
        arg.Kind() == FormatArgKind::Single ? static_cast<double>(arg.Single()) : arg.AsDouble();
    if (std::isnan(value) || std::isinf(value)) {
        out += std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // Print all the decimals the format allows, then remove the optional ones: 3 under "00.0#"
    // starts as "3.00" and ends as "03.0".
    fmt::memory_buffer fixed;
    fmt::format_to(std::back_inserter(fixed), "{:.{}f}", std::fabs(value),
                   format.fractionZeros + format.fractionHashes);
    std::string_view text(fixed.data(), fixed.size());
    std::size_t point = text.find('.');
    std::string integerDigits(text.substr(0, point));
    if (integerDigits == "0") {
        integerDigits.clear();
    }
    if (static_cast<int>(integerDigits.size()) < format.integerZeros) {
        integerDigits.insert(
            0, static_cast<std::size_t>(format.integerZeros) - integerDigits.size(), '0');
    }
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Stops at the required decimals. If nothing remains, AppendFixed leaves out the separator, so
    // 2 under "0.##" is "2".
    while (fraction.size() > static_cast<std::size_t>(format.fractionZeros)
           && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    AppendFixed(out, std::signbit(value), integerDigits, fraction, false, symbols);
}

void AppendValue(std::string& out, const FormatArg& arg, std::string_view format,
                 const NumberFormatSymbols& symbols) {
    // Placeholders are tried first because ParseStandardFormat throws on a format that starts with
    // a digit. Objects are left out, as their format string belongs to their own ToString.
    if (arg.Kind() == FormatArgKind::Signed || arg.Kind() == FormatArgKind::Unsigned
        || arg.Kind() == FormatArgKind::Single || arg.Kind() == FormatArgKind::Double) {
        if (std::optional<PlaceholderFormat> placeholders = ParsePlaceholderFormat(format)) {
            AppendPlaceholders(out, arg, *placeholders, symbols);
            return;
        }
    }
    switch (arg.Kind()) {
    case FormatArgKind::Signed:
    case FormatArgKind::Unsigned:
        AppendInteger(out, arg, ParseStandardFormat(format), symbols);
        return;
    case FormatArgKind::Single:
        AppendFloatingPoint(out, arg.Single(), ParseStandardFormat(format), symbols);
        return;
    case FormatArgKind::Double:
        AppendFloatingPoint(out, arg.AsDouble(), ParseStandardFormat(format), symbols);
        return;
    // Bool and text arguments ignore the format string, so an unknown one does not throw for them.
    case FormatArgKind::Bool:
        out += arg.Bool() ? "True" : "False";
        return;
    case FormatArgKind::Text:
        out.append(arg.Text());
        return;
    case FormatArgKind::Object:
        out += arg.ObjectText(format);
        return;
    }
}

// Reads a decimal number at `pos` (at least one digit); stops at the item number limit.
int ReadItemNumber(std::string_view composite, std::size_t& pos) {
    // An item needs a digit directly after its brace, so "{}" and "{ 0}" are rejected here.
    if (pos >= composite.size() || composite[pos] < '0' || composite[pos] > '9') {
        ThrowMalformed("Expected a digit", pos);
    }
    int value = 0;
    while (pos < composite.size() && composite[pos] >= '0' && composite[pos] <= '9') {
        value = value * 10 + (composite[pos] - '0');
        // Testing after each digit keeps the value far below int overflow. The largest number
        // accepted is 999999.
        if (value >= kItemNumberLimit) {
            ThrowMalformed("Number too large", pos);
        }
        ++pos;
    }
    return value;
}

void SkipSpaces(std::string_view composite, std::size_t& pos) {
    while (pos < composite.size() && composite[pos] == ' ') {
        ++pos;
    }
}

}  // namespace

// The kind tells which union member was stored, so only that one is read. Bool, text and object
// arguments throw.
double FormatArg::AsDouble() const {
    switch (_kind) {
    case FormatArgKind::Signed:
        return static_cast<double>(_value.signedValue);
    case FormatArgKind::Unsigned:
        return static_cast<double>(_value.unsignedValue);
    case FormatArgKind::Single:
        return _value.singleValue;
    case FormatArgKind::Double:
        return _value.doubleValue;
    default:
        throw InvalidCastException();
    }
}

const NumberFormatSymbols& NumberFormatSymbols::Invariant() {
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static const NumberFormatSymbols invariant;
    return invariant;
}

std::string FormatValue(const FormatArg& arg, std::string_view format) {
    return FormatValue(NumberFormatSymbols::Invariant(), arg, format);
}

std::string FormatValue(const NumberFormatSymbols& symbols, const FormatArg& arg,
                        std::string_view format) {
    std::string out;
    AppendValue(out, arg, format, symbols);
    return out;
}

std::string FormatComposite(const ICustomFormatter* formatter, std::string_view composite,
                            std::span<const FormatArg> args) {
    return FormatComposite(NumberFormatSymbols::Invariant(), formatter, composite, args);
}

std::string FormatComposite(const NumberFormatSymbols& symbols, const ICustomFormatter* formatter,
                            std::string_view composite, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(composite.size() + 16 * args.size());
    std::size_t pos = 0;
    while (pos < composite.size()) {
        std::size_t special = composite.find_first_of("{}", pos);
        if (special == std::string_view::npos) {
            out.append(composite.substr(pos));
            break;
        }
        out.append(composite.substr(pos, special - pos));
        pos = special;
        char brace = composite[pos];
        // A doubled brace is handled before anything else, so "{{0}}" yields the literal "{0}" and
        // reads no argument.
        if (pos + 1 < composite.size() && composite[pos + 1] == brace) {
            out += brace;
            pos += 2;
            continue;
        }
        if (brace == '}') {
            ThrowMalformed("Unexpected '}' outside a format item", pos);
        }

        ++pos;
        std::size_t index = static_cast<std::size_t>(ReadItemNumber(composite, pos));
        SkipSpaces(composite, pos);
        int alignment = 0;
        if (pos < composite.size() && composite[pos] == ',') {
            ++pos;
            SkipSpaces(composite, pos);
            // Spaces may surround the alignment but not follow its minus sign: "{0, -5}" is
            // accepted, "{0,- 5}" is not.
            bool leftAligned = pos < composite.size() && composite[pos] == '-';
            if (leftAligned) {
                ++pos;
            }
            alignment = ReadItemNumber(composite, pos);
            if (leftAligned) {
                alignment = -alignment;
            }
            SkipSpaces(composite, pos);
        }
        std::string_view itemFormat;
        // The format string runs to the first closing brace, with its spaces kept. Braces cannot
        // be escaped inside it: in "{0:X}}" the item ends at the first one and the second is
        // rejected as unexpected.
        if (pos < composite.size() && composite[pos] == ':') {
            std::size_t formatStart = ++pos;
            while (pos < composite.size() && composite[pos] != '}') {
                if (composite[pos] == '{') {
                    ThrowMalformed("Unexpected '{' in a format string", pos);
                }
                ++pos;
            }
            itemFormat = composite.substr(formatStart, pos - formatStart);
        }
        // This test must come before the next one, which reads the character at pos.
        if (pos >= composite.size()) {
            ThrowMalformed("Format item not closed", pos);
        }
        if (composite[pos] != '}') {
            ThrowMalformed("Expected '}', ',' or ':'", pos);
        }
        ++pos;
        // The index is compared after the item has parsed, so a syntax error is reported first.
        // Arguments that no item names are ignored.
        if (index >= args.size()) {
            throw FormatException(std::string(kBadIndex));
        }

        // Remember where the item begins, so that its length can be measured and padding put in
        // front of it.
        std::size_t itemStart = out.size();
        std::optional<std::string> custom;
        if (formatter != nullptr) {
            custom = formatter->Format(itemFormat, args[index]);
        }
        // An empty string from the formatter counts as an answer; only nullopt falls back to the
        // standard formatting.
        if (custom.has_value()) {
            out += *custom;
        } else {
            AppendValue(out, args[index], itemFormat, symbols);
        }
        std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        std::size_t length = out.size() - itemStart;
        // Text longer than the width is kept whole. For 42, "{0,5}" puts three spaces before it
        // and "{0,-5}" puts them after.
        if (width > length) {
            if (alignment > 0) {
                out.insert(itemStart, width - length, ' ');
            } else {
                out.append(width - length, ' ');
            }
        }
    }
    return out;
}

}  // namespace Runtime
