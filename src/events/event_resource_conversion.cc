/*
 * Converts a resource amount through a quadratic formula whose input is capped and whose result is
 * kept within 32 bits.
 */
#include "events/event_resource_conversion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::EventResourceConversion {

std::int32_t FormulaCalculation(float value, float a, float b, float c) {
    // With value 10, a 0.5, b 2 and c 1 this is 50 + 20 + 1 = 71.
    const float result = std::floor(value * value * a + value * b + c);
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Must precede the comparisons: NaN fails both, and casting it to an integer is undefined.
    if (!std::isfinite(result)) {
        return kMin;
    }
    if (result <= static_cast<float>(kMin)) {
        return kMin;
    }
    // 2^31 as a float: anything at or above it is beyond the range.
    if (result >= static_cast<float>(kMax)) {
        return kMax;
    }
    return static_cast<std::int32_t>(result);
}

std::int32_t
GetConvertedValue(const GameEventResourcesConvertSettings::ResourceConvertSettings& setting,
                  std::int32_t value) {
    // The cap limits the input, not the result: with a cap of 100, an amount of 250 converts like
    // 100.
    return FormulaCalculation(static_cast<float>(std::min(value, setting.valueCap)), setting.a,
                              setting.b, setting.c);
}

}  // namespace Game::EventResourceConversion
