#pragma once

// Number formatters that scale a number by the largest unit of a table that fits and append the
// unit's symbol ("1.5k"); SINumberFormatter is the one with the metric prefixes.
//
// The unit is chosen by magnitude, so a negative number keeps its sign: for a fraction (below
// 1, not 0) the largest unit below 1 that is at most the magnitude, or the smallest unit when
// the magnitude is below all of them; otherwise the largest unit of at least 1 that the
// magnitude reaches. Without a unit the number is written as it is. The scaled number is
// rounded to the digits asked for (halves to even) and written in the current culture's general
// form, so it never moves up to the next unit (999999.9 is "1000k").

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/framework/number_formatter.h"

namespace Loomwork {

struct UnitsTableRecord {
    double DecimalMultiplier = 0;
    std::string Symbol;
};

class UnitsTableNumberFormatter : public BaseNumberFormatter {
public:
    // Keeps the records sorted by multiplier, smallest first (equal ones in the given order).
    explicit UnitsTableNumberFormatter(std::vector<UnitsTableRecord> table);

    // Digits after the decimal point when a call passes a negative count; 3 to begin with.
    int FractionalDigits() const { return _fractionalDigits; }

    void SetFractionalDigits(int value) { _fractionalDigits = value; }

    // The unit for `value`, or nothing when none applies.
    std::optional<UnitsTableRecord> GetRecord(double value) const;

    using BaseNumberFormatter::FormatNumber;
    // A digit count outside 0..15 fails with ArgumentOutOfRangeException ("digits") once a unit
    // applies.
    std::string FormatNumber(double value, int fractionalDigits = -1) const override;

private:
    std::vector<UnitsTableRecord> _table;
    // How many records at the start of the table are below 1.
    int _floatMultipliersCount = 0;
    int _fractionalDigits = 3;
};

// The metric prefixes from "y" (1e-24) to "Y" (1e24), without a unit for 1 itself: numbers from 1
// to 1000 are written without a symbol.
class SINumberFormatter : public UnitsTableNumberFormatter {
public:
    SINumberFormatter();

    // One instance shared for the run (reset with the process).
    static SINumberFormatter& Default();
};

}  // namespace Loomwork
