#pragma once

// The weighted pick of drop tables and reward tables: one element of a list, with a chance in
// proportion to its weight, drawn from the engine's global generator (closed range 0..1).

#include <vector>

#include "platform/engine/random.h"

namespace Game {

// An entry of a weighted table.
class IRandomWeighted {
public:
    virtual ~IRandomWeighted() = default;
    virtual float Weight() const = 0;
};

class WeightRandomizer {
    // Entries are held by value or by pointer.

    static float Weight(const IRandomWeighted& value) { return value.Weight(); }

    template <class P>

    requires requires(const P& pointer) { pointer->Weight(); }

    static float Weight(const P& pointer) { return pointer->Weight(); }

public:
    WeightRandomizer() = delete;

    // The first element whose running sum of weights reaches total x draw; when rounding leaves
    // the threshold above every sum, the first element; a default one for an empty list. Every
    // weight 0 gives the first element; sums are in single precision, in list order.
    template <class T>
    static T GetRandom(const std::vector<T>& values) {
        float total = 0;
        for (const T& value : values) {
            total += Weight(value);
        }
        const float threshold = total * Engine::Random::Value();
        float sum = 0;
        for (const T& value : values) {
            sum += Weight(value);
            if (threshold <= sum) {
                return value;
            }
        }
        return values.empty() ? T{} : values.front();
    }
};

}  // namespace Game
