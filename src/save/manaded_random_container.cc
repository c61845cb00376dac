/*
 * Draws indexes from a weighted sequence while counting, per index, the draws since it last came
 * up. An overdue index is forced; otherwise a weighted draw may be moved to a lower index that is
 * nearly due.
 */
#include "save/manaded_random_container.h"

#include <cstddef>

#include "platform/engine/random.h"

namespace Game {

std::int32_t ManadedRandomContainer::GetCounter(std::int32_t index) const {
    auto found = _counters.find(index);
    return found == _counters.end() ? 0 : found->second;
}

void ManadedRandomContainer::SetCounter(std::int32_t index, std::int32_t value) {
    _counters.insert_or_assign(index, value);
}

// Counting comes first, so the current draw is included: an entry with period 4 is due on its
// fourth draw without a win. An empty sequence yields 0.
std::int32_t ManadedRandomContainer::GetNext(std::span<const Data> sequence) {
    IncrementCounters(sequence);
    std::int32_t chosen = TryGeByCounter(sequence);
    if (chosen < 0) {
        chosen = GetNearestInRange(GetRandomByWeight(sequence), sequence);
    }
    SetCounter(chosen, 0);
    return chosen;
}

std::int32_t ManadedRandomContainer::GetRandomByWeight(std::span<const Data> sequence) const {
    float total = 0;
    for (const Data& entry : sequence) {
        total += entry.weight;
    }
    float target = total * Engine::Random::Value();
    float running = 0;
    for (std::size_t index = 0; index < sequence.size(); ++index) {
        running += sequence[index].weight;
        // With weights 1 and 3 and a random value of 0.5, target is 2: the running sum 1 falls
        // short, 4 reaches it, giving index 1.
        if (target <= running) {
            return static_cast<std::int32_t>(index);
        }
    }
    return 0;
}

std::int32_t ManadedRandomContainer::TryGeByCounter(std::span<const Data> sequence) const {
    // Scans from the end, so the highest of several due indexes wins.
    for (auto index = static_cast<std::int32_t>(sequence.size()) - 1; index >= 0; --index) {
        std::int32_t period = sequence[static_cast<std::size_t>(index)].period;
        if (period > 0 && GetCounter(index) >= period) {
            return index;
        }
    }
    return -1;
}

bool ManadedRandomContainer::CounterInRange(std::int32_t index,
                                            std::span<const Data> sequence) const {
    const Data& entry = sequence[static_cast<std::size_t>(index)];
    // With period 8 and range 0.25 the ratio must exceed 0.75: counter 6 fails, 7 passes.
    return entry.period >= 1
           && static_cast<float>(GetCounter(index)) / static_cast<float>(entry.period)
                  > 1 - entry.range;
}

std::int32_t ManadedRandomContainer::GetNearestInRange(std::int32_t index,
                                                       std::span<const Data> sequence) const {
    for (std::int32_t candidate = index; candidate >= 0; --candidate) {
        if (static_cast<std::size_t>(candidate) < sequence.size()
            && CounterInRange(candidate, sequence)) {
            return candidate;
        }
    }
    // Nothing nearly due: the drawn index stands.
    return index;
}

void ManadedRandomContainer::IncrementCounters(std::span<const Data> sequence) {
    for (std::size_t index = 0; index < sequence.size(); ++index) {
        auto key = static_cast<std::int32_t>(index);
        SetCounter(key, GetCounter(key) + 1);
    }
}

}  // namespace Game
