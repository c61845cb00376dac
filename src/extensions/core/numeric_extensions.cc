/*
 * Turns floats into ints and combines ints without overflow. TruncateToInt is the base: cutting,
 * rounding and the milliseconds conversion go through it, so NaN and values out of range are
 * settled there before a cast that would otherwise be undefined.
 */
#include "extensions/core/numeric_extensions.h"

#include <cstdint>
#include <limits>

namespace Tarn::Extensions {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

}  // namespace

int NumericExtensions::TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0) {
        return kIntMax;
    }
    // The limit is one below int min because -2147483648.5 still truncates to int min and may
    // reach the cast.
    if (value <= -2147483649.0) {
        return kIntMin;
    }
    return static_cast<int>(value);
}

float NumericExtensions::Cut(float value, int tail) {
    const auto p = static_cast<float>(std::pow(10.0, tail));
    return static_cast<float>(TruncateToInt(value * p)) / p;
}

int NumericExtensions::RoundTo(float value, int n) {
    const float quotient = value / static_cast<float>(n);
    // nearbyint rounds halves to even under the default rounding mode.
    const int whole = TruncateToInt(std::nearbyint(static_cast<double>(quotient)));
    // With n = 0 the quotient is infinite or NaN, but multiplying by 0 still gives 0; the product
    // is taken in 64 bits so that it can be saturated.
    return Runtime::SaturateToInt32(std::int64_t{n} * whole);
}

int NumericExtensions::RoundTo(int value, int n) {
    return RoundTo(static_cast<float>(value), n);
}

int NumericExtensions::RoundUp(float value) {
    const int truncated = TruncateToInt(value);
    // NaN and out-of-range values leave here, since adding 1 would turn NaN's 0 into 1 or overflow
    // int max.
    if (std::isnan(value) || value >= 2147483648.0f || value <= -2147483649.0f
        || static_cast<float>(truncated) == value) {
        return truncated;
    }
    return truncated + 1;
}

int NumericExtensions::RoundDown(float value) {
    return TruncateToInt(value);
}

float NumericExtensions::Map(float value, float sourceFrom, float sourceTo, float destFrom,
                             float destTo) {
    // For a value of 0 in an empty source range the general formula would compute 0 / 0.
    if (sourceFrom == 0 && destFrom == 0) {
        return value == 0 ? 0.0f : destTo / sourceTo * value;
    }
    return (value - sourceFrom) / (sourceTo - sourceFrom) * (destTo - destFrom) + destFrom;
}

int NumericExtensions::SafeMultiply(int value, int multiplier) {
    const std::int64_t product = std::int64_t{value} * multiplier;
    // 65536 * -65536 doesn't fit, so it gives int max, not int min.
    return product == Runtime::SaturateToInt32(product) ? static_cast<int>(product) : kIntMax;
}

int NumericExtensions::SecondsToMilliseconds(float value) {
    return TruncateToInt(value * 1000.0f);
}

}  // namespace Tarn::Extensions
