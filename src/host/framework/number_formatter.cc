/*
 * Routes "N" items of composite formatting to the FormatNumber overload of the argument's own
 * type. Each overload here widens its value to double and calls the abstract one, so a derived
 * class needs to supply only that. Formats not starting with N are declined with an empty
 * optional, and unsupported arguments throw.
 */
#include "host/framework/number_formatter.h"

#include <charconv>

#include "platform/runtime/exception.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {
namespace {

// The digit count written after the N, or -1 (the formatter's default) when there is none.
int FractionalDigitsOf(std::string_view format) {
    // Dropping the first character needs a non-empty format; Format has already checked for the
    // leading N.
    const std::string_view count = format.substr(1);
    int digits = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), digits);
    // The whole remainder must be a number: "N2" gives 2, while "N", "Nx" and "N2x" all give -1.
    return error == std::errc() && end == count.data() + count.size() ? digits : -1;
}

// Names the argument for the error text. Integers of 2, 4 and 8 bytes have returned before this is
// called, so the integer kinds are named as their one-byte types.
std::string_view TypeNameOf(const Runtime::FormatArg& arg) {
    switch (arg.Kind()) {
    case Runtime::FormatArgKind::Signed:
        return Runtime::TypeOf<std::int8_t>()->FullName();
    case Runtime::FormatArgKind::Unsigned:
        return Runtime::TypeOf<std::uint8_t>()->FullName();
    case Runtime::FormatArgKind::Bool:
        return Runtime::TypeOf<bool>()->FullName();
    case Runtime::FormatArgKind::Text:
        return Runtime::TypeOf<std::string>()->FullName();
    default:
        return "object";
    }
}

}  // namespace

std::optional<std::string> BaseNumberFormatter::Format(std::string_view format,
                                                       const Runtime::FormatArg& arg) const {
    if (!format.starts_with('N')) {
        return std::nullopt;
    }
    const int digits = FractionalDigitsOf(format);
    switch (arg.Kind()) {
    case Runtime::FormatArgKind::Single:
        return FormatNumber(arg.Single(), digits);
    case Runtime::FormatArgKind::Double:
        return FormatNumber(arg.AsDouble(), digits);
    case Runtime::FormatArgKind::Signed:
        // The casts below restore the argument's width, so an override for one integer type is
        // still reached. Other sizes break out to the throw.
        switch (arg.IntegerSize()) {
        case 2:
            return FormatNumber(static_cast<std::int16_t>(arg.Signed()), digits);
        case 4:
            return FormatNumber(static_cast<std::int32_t>(arg.Signed()), digits);
        case 8:
            return FormatNumber(arg.Signed(), digits);
        }
        break;
    case Runtime::FormatArgKind::Unsigned:
        switch (arg.IntegerSize()) {
        case 2:
            return FormatNumber(static_cast<std::uint16_t>(arg.Unsigned()), digits);
        case 4:
            return FormatNumber(static_cast<std::uint32_t>(arg.Unsigned()), digits);
        case 8:
            return FormatNumber(arg.Unsigned(), digits);
        }
        break;
    default:
        break;
    }
    throw Runtime::NotImplementedException(
        Runtime::Format("The type '{0}' is not supported.", TypeNameOf(arg)));
}

// The cast to double selects the abstract overload; passing the value unchanged would call this
// method again without end.
std::string BaseNumberFormatter::FormatNumber(std::int16_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}

std::string BaseNumberFormatter::FormatNumber(std::uint16_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}

std::string BaseNumberFormatter::FormatNumber(std::int32_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}

std::string BaseNumberFormatter::FormatNumber(std::uint32_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}

// A double holds integers exactly only up to 2^53, so larger values may be rounded:
// 9007199254740993 becomes 9007199254740992.
std::string BaseNumberFormatter::FormatNumber(std::int64_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}

std::string BaseNumberFormatter::FormatNumber(std::uint64_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}

std::string BaseNumberFormatter::FormatNumber(float value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}

}  // namespace Loomwork
