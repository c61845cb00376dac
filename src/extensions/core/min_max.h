#pragma once

// The small ranges that settings assets and scene components carry: a float range (MinMax) and
// an integer range (MinMaxInt), each with a random pick inside and range tests. Nothing enforces
// Min <= Max.

#include <tuple>

#include "extensions/core/numeric_extensions.h"
#include "platform/runtime/data_record.h"

namespace Tarn {

struct MinMax {
    float Min = 0;
    float Max = 0;

    MinMax() = default;

    MinMax(float min, float max) : Min(min), Max(max) {}

    // A float draw in [Min, Max], both ends possible.
    float GetRandomBetween() const;

    bool Contains(float value) const { return Min <= value && value <= Max; }

    bool Contains(int value) const { return Contains(static_cast<float>(value)); }

    friend MinMax operator*(const MinMax& range, float n) { return {range.Min * n, range.Max * n}; }

    friend MinMax operator*(float n, const MinMax& range) { return range * n; }

    // Ordinary float division: a zero divisor gives infinities.
    friend MinMax operator/(const MinMax& range, float n) { return {range.Min / n, range.Max / n}; }

    friend MinMax operator+(const MinMax& a, const MinMax& b) {
        return {a.Min + b.Min, a.Max + b.Max};
    }

    bool operator==(const MinMax&) const = default;

    template <class Self = MinMax>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Min", &Self::Min), Runtime::Field("Max", &Self::Max)};
    }
};

// Products and sums wrap on 32-bit overflow, as the stored ranges expect.
struct MinMaxInt {
    int Min = 0;
    int Max = 0;

    MinMaxInt() = default;

    MinMaxInt(int min, int max) : Min(min), Max(max) {}

    // An integer draw in [Min, Max], both ends possible.
    int GetRandomBetween() const;

    // Min and Max compared as floats; each end included unless told otherwise.
    bool Contains(float value, bool includeMin = true, bool includeMax = true) const {
        const bool aboveMin =
            includeMin ? value >= static_cast<float>(Min) : value > static_cast<float>(Min);
        const bool belowMax =
            includeMax ? value <= static_cast<float>(Max) : value < static_cast<float>(Max);
        return aboveMin && belowMax;
    }

    bool Contains(int value, bool includeMin = true, bool includeMax = true) const {
        return Contains(static_cast<float>(value), includeMin, includeMax);
    }

    friend MinMaxInt operator*(const MinMaxInt& range, int n) {
        using Extensions::NumericExtensions;
        return {NumericExtensions::WrappingMultiply(range.Min, n),
                NumericExtensions::WrappingMultiply(range.Max, n)};
    }

    friend MinMaxInt operator*(int n, const MinMaxInt& range) { return range * n; }

    // Truncated toward zero; a divisor of 0 gives (0, 0).
    friend MinMaxInt operator/(const MinMaxInt& range, int n);

    friend MinMaxInt operator+(const MinMaxInt& a, const MinMaxInt& b) {
        using Extensions::NumericExtensions;
        return {NumericExtensions::WrappingPlus(a.Min, b.Min),
                NumericExtensions::WrappingPlus(a.Max, b.Max)};
    }

    bool operator==(const MinMaxInt&) const = default;

    template <class Self = MinMaxInt>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Min", &Self::Min), Runtime::Field("Max", &Self::Max)};
    }
};

}  // namespace Tarn
