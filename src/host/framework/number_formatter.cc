#include "host/framework/number_formatter.h"

namespace Loomwork {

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
