#include "extensions/core/min_max.h"

#include <cstdint>

#include "platform/engine/random.h"

namespace Tarn {

float MinMax::GetRandomBetween() const {
    return Engine::Random::Range(Min, Max);
}

int MinMaxInt::GetRandomBetween() const {
    return Engine::Random::Range(Min, Extensions::NumericExtensions::WrappingPlus(Max, 1));
}

MinMaxInt operator/(const MinMaxInt& range, int n) {
    if (n == 0) {
        return {0, 0};
    }
    // In 64 bits, so that the one quotient beyond the 32-bit range (int min / -1) wraps.
    const auto divide = [n](int value) {
        return static_cast<int>(static_cast<std::uint32_t>(std::int64_t{value} / n));
    };
    return {divide(range.Min), divide(range.Max)};
}

}  // namespace Tarn
