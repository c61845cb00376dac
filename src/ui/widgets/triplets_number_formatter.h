#pragma once

// A number in full, its thousands grouped by spaces and "." before the decimals, whatever the
// culture: 1234567 is "1 234 567", 1234.5 is "1 234.50" with two digits. A whole number (or a
// count below 1) gets no decimals. Rounding works on the exact binary value, halves to even, and
// a number that rounds to zero has no minus sign.

#include <string>

#include "host/framework/number_formatter.h"

namespace Loomwork {

class TripletsNumberFormatter : public BaseNumberFormatter {
public:
    // One instance shared for the run (reset with the process).
    static TripletsNumberFormatter& Default();

    // Digits after the decimal point when a call passes a negative count; 2 to begin with.
    int FractionalDigits() const { return _fractionalDigits; }

    void SetFractionalDigits(int value) { _fractionalDigits = value; }

    using BaseNumberFormatter::FormatNumber;
    std::string FormatNumber(double value, int fractionalDigits = -1) const override;

private:
    int _fractionalDigits = 2;
};

}  // namespace Loomwork
