#pragma once

// The range tests of MinMax and MinMaxInt from the value's side.

#include "extensions/core/min_max.h"
#include "extensions/core/numeric_extensions.h"

namespace Tarn::Extensions {

class MinMaxExtensions {
public:
    MinMaxExtensions() = delete;

    static bool IsInRange(float value, const MinMax& range) { return range.Contains(value); }

    static bool IsInRange(int value, const MinMax& range) { return range.Contains(value); }

    static bool IsInRange(int value, const MinMaxInt& range, bool includeMin = true,
                          bool includeMax = true) {
        return range.Contains(value, includeMin, includeMax);
    }

    // The value truncated toward zero first: 4.9 counts as 4, -0.5 as 0.
    static bool IsInRange(float value, const MinMaxInt& range, bool includeMin = true,
                          bool includeMax = true) {
        return IsInRange(NumericExtensions::TruncateToInt(value), range, includeMin, includeMax);
    }
};

}  // namespace Tarn::Extensions
