#pragma once

// AANotationNumberFormatter: numbers in groups of thousands with a letter suffix, the short form
// the game shows almost everywhere: 1234 is "1.2K", 2.5e15 is "2.5AA". Groups 1 to 4 take K, M,
// B, T; from 10^15 on two letters count up from AA (10^18 is AB, 10^93 is BA).
//
// Decimals are cut, never rounded, and the cut works on the magnitude, so a negative number
// reads as its positive counterpart with a minus sign (-1234 is "-1.2K"). The cut reads the
// decimal value a double stands for: 1150 with 2 decimals is "1.15K", although 1.15 has no exact
// binary value. Magnitudes below 1 read "0".

#include <string>
#include <string_view>

#include "host/framework/number_formatter.h"

namespace Loomwork {

class AANotationNumberFormatter : public BaseNumberFormatter {
public:
    static constexpr int UpperCaseA = 65;
    static constexpr int LowerCaseA = 97;
    static constexpr std::string_view UpperCaseUnits = "KMBT";
    static constexpr std::string_view LowerCaseUnits = "kmbt";

    // One instance with the default settings, shared for the whole run.
    static AANotationNumberFormatter& Default();

    // Decimals kept when a call passes a negative fractionalDigits.
    int FractionalDigits() const { return _fractionalDigits; }

    void SetFractionalDigits(int value) { _fractionalDigits = value; }

    bool UpperCase() const { return _upperCase; }

    void SetUpperCase(bool value) { _upperCase = value; }

    using BaseNumberFormatter::FormatNumber;
    std::string FormatNumber(double value, int fractionalDigits = -1) const override;

    // Infinity and NaN read "Infinity", "-Infinity" and "NaN".
    std::string FormatNumber(double value, int fractionalDigits, bool upperCase) const;

private:
    int _fractionalDigits = 1;
    bool _upperCase = true;
};

}  // namespace Loomwork
