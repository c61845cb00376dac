#pragma once

// A colour gradient over [0, 1]: colour keys and alpha keys, each blended linearly between its
// neighbours and held flat before the first and after the last. Without colour keys the colour
// is white; without alpha keys the alpha is 1.

#include <tuple>
#include <vector>

#include "platform/engine/color.h"
#include "platform/runtime/data_record.h"

namespace Engine {

struct GradientColorKey {
    Engine::Color color = Engine::Color::White();
    float time = 0;

    template <class Self = GradientColorKey>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("color", &Self::color), Field("time", &Self::time)};
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    template <class Self = GradientAlphaKey>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("alpha", &Self::alpha), Field("time", &Self::time)};
    }
};

struct Gradient {
    // Keys in any order; Evaluate sorts nothing, it looks at every key.
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    // The colour at `time`, clamped to [0, 1] (NaN counts as 0).
    Color Evaluate(float time) const;

    template <class Self = Gradient>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("colorKeys", &Self::colorKeys),
                          Field("alphaKeys", &Self::alphaKeys)};
    }
};

}  // namespace Engine
