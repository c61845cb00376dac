/*
 * Formats a double through the runtime's "N" format with fixed separators, choosing the number of
 * decimals beforehand and removing the sign of a zero afterwards. Default hands out one shared
 * instance.
 */
#include "ui/widgets/triplets_number_formatter.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {

namespace {

TripletsNumberFormatter& Shared() {
    static TripletsNumberFormatter instance;
    return instance;
}

// Assigns into the existing object, so references from Default stay valid while the digits return
// to 2.
RUNTIME_PROCESS_RESET(Game, [] { Shared() = TripletsNumberFormatter(); });

}  // namespace

TripletsNumberFormatter& TripletsNumberFormatter::Default() {
    return Shared();
}

std::string TripletsNumberFormatter::FormatNumber(double value, int fractionalDigits) const {
    static const Runtime::NumberFormatSymbols kSymbols{".", " "};
    int digits = fractionalDigits < 0 ? _fractionalDigits : fractionalDigits;
    // 1000.0 equals its truncation, so the default 2 digits become 0 and the text is "1 000".
    if (digits < 1 || std::trunc(value) == value) {
        digits = 0;
    }
    std::string text = Runtime::FormatValue(kSymbols, Runtime::FormatArg::From(value),
                                            "N" + std::to_string(digits));
    // A value that rounds to zero is written without its sign.
    if (text.starts_with('-') && text.find_first_not_of("0. ", 1) == std::string::npos) {
        // -0.001 with 2 digits arrives as "-0.00" and leaves as "0.00"; "-0.25" has other digits
        // and keeps its sign.
        text.erase(0, 1);
    }
    return text;
}

}  // namespace Loomwork
