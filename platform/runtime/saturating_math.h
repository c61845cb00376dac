#pragma once

// Saturating 32-bit integer arithmetic: the exact result when it fits, otherwise an end of the
// range, never a wrapped value. Currency and storage totals rely on it; the features reach the
// same operations through Tarn::Extensions::NumericExtensions.

#include <cstdint>
#include <limits>

namespace Runtime {

// value clamped into the 32-bit signed range.
constexpr std::int32_t SaturateToInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// value + add, or the end of the range the sum overflowed toward.
constexpr std::int32_t SafePlus(std::int32_t value, std::int32_t add) {
    return SaturateToInt32(std::int64_t{value} + add);
}

// value - remove, or the end of the range the difference overflowed toward.
constexpr std::int32_t SafeMinus(std::int32_t value, std::int32_t remove) {
    return SaturateToInt32(std::int64_t{value} - remove);
}

}  // namespace Runtime
