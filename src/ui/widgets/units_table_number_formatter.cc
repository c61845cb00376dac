/*
 * Writes a number as a multiple of a unit with the unit's symbol. The constructor sorts the table
 * and counts the multipliers below 1; GetRecord relies on both to search the small units for
 * magnitudes under 1 and the rest from 1 up. FormatNumber then divides, rounds and adds the
 * symbol, or writes the plain number when no record fits. SINumberFormatter only supplies a table.
 */
#include "ui/widgets/units_table_number_formatter.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/culture_info.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {

namespace {

// `value` rounded to `digits` decimals, halves to even, scaled by a power of ten as the
// platform's rounding does; magnitudes of 1e16 and above have no decimals left and stay.
double RoundToDigits(double value, int digits) {
    if (digits < 0 || digits > 15) {
        throw Runtime::ArgumentOutOfRangeException(
            "digits", "Rounding digits must be between 0 and 15, inclusive.");
    }
    if (std::abs(value) >= 1e16) {
        return value;
    }
    const double power = std::pow(10.0, digits);
    // The default rounding mode sends halves to the even neighbour: 0.125 at 2 digits becomes
    // 12.5, then 12, then 0.12.
    return std::nearbyint(value * power) / power;
}

std::string GeneralForm(double value) {
    return Runtime::FormatValue(Runtime::CultureInfo::CurrentCulture()->NumberFormat(),
                                Runtime::FormatArg::From(value), "");
}

}  // namespace

UnitsTableNumberFormatter::UnitsTableNumberFormatter(std::vector<UnitsTableRecord> table)
    : _table(std::move(table)) {
    // Both searches in GetRecord need ascending order.
    std::stable_sort(_table.begin(), _table.end(), [](const auto& a, const auto& b) {
        return a.DecimalMultiplier < b.DecimalMultiplier;
    });
    _floatMultipliersCount =
        static_cast<int>(std::count_if(_table.begin(), _table.end(), [](const auto& record) {
            return record.DecimalMultiplier < 1;
        }));
}

std::optional<UnitsTableRecord> UnitsTableNumberFormatter::GetRecord(double value) const {
    const double magnitude = std::abs(value);
    const auto floats = static_cast<std::size_t>(_floatMultipliersCount);
    // Zero skips this branch and finds no record below, since the multipliers there are at least
    // 1, so it is written plain.
    if (value != 0 && magnitude < 1) {
        if (floats == 0) {
            return std::nullopt;
        }
        // Goes down from the largest small unit to the first that fits: with the SI table 0.005
        // takes 1e-3 and is written 5m.
        for (std::size_t i = floats; i > 0; --i) {
            if (_table[i - 1].DecimalMultiplier <= magnitude) {
                return _table[i - 1];
            }
        }
        // A magnitude below every unit still takes the smallest one.
        return _table.front();
    }
    std::optional<UnitsTableRecord> found;
    // Goes up and keeps the last multiplier reached: 1234.5 passes 1e3 and stops at 1e6. With the
    // SI table, 1 up to just under 1000 finds nothing.
    for (std::size_t i = floats; i < _table.size() && magnitude >= _table[i].DecimalMultiplier;
         ++i) {
        found = _table[i];
    }
    return found;
}

std::string UnitsTableNumberFormatter::FormatNumber(double value, int fractionalDigits) const {
    const std::optional<UnitsTableRecord> record = GetRecord(value);
    // The digits are not applied here, so 12.345 keeps all its decimals.
    if (!record) {
        return GeneralForm(value);
    }
    // A negative count asks for the formatter's own digits.
    const int digits = fractionalDigits < 0 ? _fractionalDigits : fractionalDigits;
    // Only the search used the magnitude, so the sign survives: -1500 gives -1.5k.
    return GeneralForm(RoundToDigits(value / record->DecimalMultiplier, digits)) + record->Symbol;
}

SINumberFormatter::SINumberFormatter()
    : UnitsTableNumberFormatter({
        {1e-24, "y"},
        {1e-21, "z"},
        {1e-18, "a"},
        {1e-15, "f"},
        {1e-12, "p"},
        {1e-9, "n"},
        {1e-6, "\u03bc"},
        {1e-3, "m"},
        {1e3, "k"},
        {1e6, "M"},
        {1e9, "G"},
        {1e12, "T"},
        {1e15, "P"},
        {1e18, "E"},
        {1e21, "Z"},
        {1e24, "Y"},
    }) {}

namespace {

SINumberFormatter& SharedSI() {
    static SINumberFormatter instance;
    return instance;
}

// The reset assigns into the same object, so references handed out by Default stay valid.
RUNTIME_PROCESS_RESET(Game, [] { SharedSI() = SINumberFormatter(); });

}  // namespace

SINumberFormatter& SINumberFormatter::Default() {
    return SharedSI();
}

}  // namespace Loomwork
