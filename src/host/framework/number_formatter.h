#pragma once

// BaseNumberFormatter: the base of the formatters that show counters, prices and amounts in a
// short form. Every built-in numeric type is converted to double and handed to the one abstract
// FormatNumber(double, fractionalDigits); a negative fractionalDigits asks for the formatter's
// own default.
//
// A formatter is also a custom formatter for composite formatting: an item with the format "N",
// or "N" and a digit count ("N2"), formats its number argument with FormatNumber, so
// Runtime::Format(AANotationNumberFormatter::Default(), "{0:N}", 1234) is "1.2K". Any other format
// is left to the standard formatting ("{0:X}" is still hexadecimal).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/format.h"

namespace Loomwork {

class BaseNumberFormatter : public Runtime::ICustomFormatter {
public:
    // "N" with a number that is not a 16-, 32- or 64-bit integer, a float or a double throws
    // NotImplementedException "The type '<type>' is not supported.".
    std::optional<std::string> Format(std::string_view format,
                                      const Runtime::FormatArg& arg) const override;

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
