#pragma once

// BaseNumberFormatter: the base of the formatters that show counters, prices and amounts in a
// short form. Every built-in numeric type is converted to double and handed to the one abstract
// FormatNumber(double, fractionalDigits); a negative fractionalDigits asks for the formatter's
// own default.

#include <cstdint>
#include <string>

namespace Loomwork {

class BaseNumberFormatter {
public:
    virtual ~BaseNumberFormatter() = default;

    virtual std::string FormatNumber(double value, int fractionalDigits = -1) const = 0;
    virtual std::string FormatNumber(std::int16_t value, int fractionalDigits = -1) const;
    virtual std::string FormatNumber(std::uint16_t value, int fractionalDigits = -1) const;
    virtual std::string FormatNumber(std::int32_t value, int fractionalDigits = -1) const;
    virtual std::string FormatNumber(std::uint32_t value, int fractionalDigits = -1) const;
    virtual std::string FormatNumber(std::int64_t value, int fractionalDigits = -1) const;
    virtual std::string FormatNumber(std::uint64_t value, int fractionalDigits = -1) const;
    virtual std::string FormatNumber(float value, int fractionalDigits = -1) const;
};

}  // namespace Loomwork
