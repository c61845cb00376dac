#pragma once

// A weighted random choice with guaranteed periods: each entry of a choice sequence may name a
// period after which it is forced if it was not drawn, and a range before its period in which a
// drawn entry gives way to it. The container keeps, per entry index, the draws since the entry
// was last chosen; the sequence itself comes from the settings and is never saved.

#include <cstdint>
#include <span>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"
#include "resources/manaded_random_data.h"

namespace Game {

class ManadedRandomContainer {
public:
    // One entry of a choice sequence.
    using Data = ManadedRandomData;

    std::int32_t GetCounter(std::int32_t index) const;
    void SetCounter(std::int32_t index, std::int32_t value);

    // The chosen entry index: every counter moves on by one; the last entry whose period is
    // over is forced; otherwise an index drawn by weight gives way to the nearest entry at or
    // below it that is within its range. The chosen entry's counter restarts at 0. An empty
    // sequence gives 0.
    std::int32_t GetNext(std::span<const Data> sequence);

    // The steps of GetNext.
    // The first index where the running sum of weights reaches total × a uniform number in
    // [0, 1] of the engine's random generator; 0 when none does.
    std::int32_t GetRandomByWeight(std::span<const Data> sequence) const;
    // The last index whose period is above 0 and over; -1 when none is.
    std::int32_t TryGeByCounter(std::span<const Data> sequence) const;
    // The entry has a period of 1 or more and its counter / period is above 1 - range.
    bool CounterInRange(std::int32_t index, std::span<const Data> sequence) const;
    // From `index` down to 0, the first index within its range; `index` when none is.
    std::int32_t GetNearestInRange(std::int32_t index, std::span<const Data> sequence) const;
    void IncrementCounters(std::span<const Data> sequence);

    bool operator==(const ManadedRandomContainer&) const = default;

    template <class Self = ManadedRandomContainer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_counters", &Self::_counters)};
    }

private:
    Runtime::OrderedMap<std::int32_t, std::int32_t> _counters;
};

}  // namespace Game
