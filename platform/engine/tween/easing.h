#pragma once

// The stand-alone easing curves: evaluate a curve between two values without a tween (for code
// that animates by hand). The numbering is fixed; it differs from the tween engine's Ease.

#include <cstdint>

namespace Engine::Easing {

enum class Function : std::int32_t {
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    Linear,
    Spring,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The value of `function` between `start` and `end` at normalised time `t` in [0, 1]. A value
// outside the enumeration evaluates as Linear.
float Evaluate(Function function, float start, float end, float t);

}  // namespace Engine::Easing
