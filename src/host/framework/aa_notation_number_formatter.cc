#include "host/framework/aa_notation_number_formatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Loomwork {
namespace {

// A double holds 15 significant decimal digits faithfully; rounding to them first gives the
// decimal value the double stands for (1.15 rather than 1.149999...), which is then cut.
constexpr int kFaithfulDigits = 15;

// The magnitude's decimal text cut (not rounded) to `fractionalDigits` decimals, without trailing
// zeros: a point as decimal separator, no group separators, no exponent for the magnitudes shown
// here (1 to just below 1000).
std::string CutText(double magnitude, int fractionalDigits) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::general, kFaithfulDigits)
                         .ptr;
    std::string text(buffer, end);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return text;
    }
    text.resize(std::min(text.size(), point + 1 + std::max(fractionalDigits, 0)));
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string Suffix(int group, bool upperCase) {
    if (group == 0) {
        return {};
    }
    if (group <= 4) {
        const std::string_view units = upperCase ? AANotationNumberFormatter::UpperCaseUnits
                                                 : AANotationNumberFormatter::LowerCaseUnits;
        return std::string(1, units[group - 1]);
    }
    const int first =
        upperCase ? AANotationNumberFormatter::UpperCaseA : AANotationNumberFormatter::LowerCaseA;
    const int index = group - 5;
    return {static_cast<char>(first + index / 26), static_cast<char>(first + index % 26)};
}

}  // namespace

AANotationNumberFormatter& AANotationNumberFormatter::Default() {
    static AANotationNumberFormatter instance;
    return instance;
}

std::string AANotationNumberFormatter::FormatNumber(double value, int fractionalDigits) const {
    return FormatNumber(value, fractionalDigits < 0 ? _fractionalDigits : fractionalDigits,
                        _upperCase);
}

std::string AANotationNumberFormatter::FormatNumber(double value, int fractionalDigits,
                                                    bool upperCase) const {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    const double magnitude = std::fabs(value);
    if (magnitude < 1) {
        return "0";
    }
    // The largest finite double has group 102, so the group always fits an int.
    const int group = static_cast<int>(std::log(magnitude) / std::log(1000.0));
    const double shown = magnitude / std::pow(1000.0, group);

    std::string text = value < 0 ? "-" : "";
    text += CutText(shown, fractionalDigits);
    text += Suffix(group, upperCase);
    return text;
}

}  // namespace Loomwork
