#pragma once

// One entry of a managed random choice: its weight, the period after which it is forced and the
// range before that period in which it is preferred. The settings author the entries (sphere
// tables); the save's ManadedRandomContainer keeps the counters that draw from them.

#include <cstdint>
#include <tuple>

#include "resources/authored_field_flags.h"

namespace Game {

struct ManadedRandomData {
    // Relative probability.
    float weight = 0;
    // After this many draws without the entry it is forced; 0 or less: never forced.
    std::int32_t period = 0;
    // Between 0 and 1: how early before its period the entry is preferred to a drawn one.
    float range = 0;

    template <class Self = ManadedRandomData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("weight", &Self::weight, kAuthored),
                          Field("period", &Self::period, kAuthored),
                          Field("range", &Self::range, kAuthored)};
    }
};

}  // namespace Game
