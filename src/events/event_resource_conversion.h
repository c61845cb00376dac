#pragma once

// How leftover event resources turn into a reward: the authored quadratic curve over the amount,
// capped per entry. Hostile coefficients never give a negative or overflowing reward.

#include <cstdint>

#include "settings/game_event_settings.h"

namespace Game::EventResourceConversion {

// floor((v × v) × a + v × b + c) in single precision; infinity and NaN give the most negative
// 32-bit integer, finite values beyond the range saturate.
[[nodiscard]] std::int32_t FormulaCalculation(float value, float a, float b, float c);

// The formula over the amount capped at the entry's valueCap.
[[nodiscard]] std::int32_t
GetConvertedValue(const GameEventResourcesConvertSettings::ResourceConvertSettings& setting,
                  std::int32_t value);

}  // namespace Game::EventResourceConversion
