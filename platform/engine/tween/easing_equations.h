/*
 * Holds the curve formulas as pure inline functions of one float. The InOut curves double t, use
 * one formula below 1 and another from there on, and scale by a half so that the two meet at 0.5;
 * InOutBounce does this by calling the other bounces. Exponential and elastic curves return their
 * end values explicitly where the formula would only come close. Apart from Spring, the functions
 * expect the caller to keep t in range.
 */
#pragma once

// The standard easing equations over normalised time: each maps t in [0, 1] to the eased
// progress, 0 at t = 0 and 1 at t = 1 (Back and Elastic overshoot in between). Shared by the
// tween eases (ease.h) and the stand-alone easing curves (easing.h), so each formula exists once.

#include <cmath>
#include <numbers>

namespace Engine::EasingEquations {

inline constexpr float kPi = std::numbers::pi_v<float>;
// Makes InBack dip to about -0.1 and OutBack peak at about 1.1, a tenth of the range.
inline constexpr float kBackOvershoot = 1.70158f;
// One full swing of the elastic sine, as a share of the normalised time.
inline constexpr float kElasticPeriod = 0.3f;

inline float Linear(float t) {
    return t;
}

inline float InSine(float t) {
    return 1 - std::cos(t * (kPi / 2));
}

inline float OutSine(float t) {
    return std::sin(t * (kPi / 2));
}

inline float InOutSine(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}

inline float InQuad(float t) {
    return t * t;
}

inline float OutQuad(float t) {
    // Equals 1 - (1 - t)², InQuad mirrored: at 0.5 it gives 0.75.
    return -t * (t - 2);
}

inline float InOutQuad(float t) {
    t *= 2;
    if (t < 1) {
        return 0.5f * t * t;
    }
    // Subtracts 1, not 2 as the higher powers do, so t runs from 0 to 1 here. From 0.75 it becomes
    // 0.5, and the result is 0.875.
    t -= 1;
    return -0.5f * (t * (t - 2) - 1);
}

inline float InCubic(float t) {
    return t * t * t;
}

inline float OutCubic(float t) {
    t -= 1;
    return t * t * t + 1;
}

inline float InOutCubic(float t) {
    t *= 2;
    if (t < 1) {
        return 0.5f * t * t * t;
    }
    // t now runs from -1 to 0 and its cube stays negative, so adding 2 carries the result from 0.5
    // to 1.
    t -= 2;
    return 0.5f * (t * t * t + 2);
}

inline float InQuart(float t) {
    return t * t * t * t;
}

inline float OutQuart(float t) {
    t -= 1;
    return -(t * t * t * t - 1);
}

inline float InOutQuart(float t) {
    t *= 2;
    if (t < 1) {
        return 0.5f * t * t * t * t;
    }
    t -= 2;
    // An even power loses the sign of t, hence the negated form, unlike the cubic and quintic
    // curves.
    return -0.5f * (t * t * t * t - 2);
}

inline float InQuint(float t) {
    return t * t * t * t * t;
}

inline float OutQuint(float t) {
    t -= 1;
    return t * t * t * t * t + 1;
}

inline float InOutQuint(float t) {
    t *= 2;
    if (t < 1) {
        return 0.5f * t * t * t * t * t;
    }
    t -= 2;
    return 0.5f * (t * t * t * t * t + 2);
}

inline float InExpo(float t) {
    // Without the special case the curve would start at 2^-10, about 0.001, instead of 0.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

inline float OutExpo(float t) {
    return t == 1 ? 1 : 1 - std::exp2(-10 * t);
}

inline float InOutExpo(float t) {
    if (t == 0 || t == 1) {
        return t;
    }
    t *= 2;
    if (t < 1) {
        return 0.5f * std::exp2(10 * (t - 1));
    }
    return 0.5f * (2 - std::exp2(-10 * (t - 1)));
}

inline float InCirc(float t) {
    // Needs t no greater than 1: beyond that the root's argument is negative and the result is
    // NaN.
    return -(std::sqrt(1 - t * t) - 1);
}

inline float OutCirc(float t) {
    t -= 1;
    return std::sqrt(1 - t * t);
}

inline float InOutCirc(float t) {
    t *= 2;
    if (t < 1) {
        return -0.5f * (std::sqrt(1 - t * t) - 1);
    }
    t -= 2;
    return 0.5f * (std::sqrt(1 - t * t) + 1);
}

inline float InBack(float t) {
    const float s = kBackOvershoot;
    return t * t * ((s + 1) * t - s);
}

inline float OutBack(float t) {
    const float s = kBackOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

inline float InOutBack(float t) {
    // The larger factor makes up for the halving below: the overshoot is still about a tenth of
    // the whole range.
    const float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) {
        return 0.5f * (t * t * ((s + 1) * t - s));
    }
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

inline float OutBounce(float t) {
    // Four parabolas of the same steepness, each shifted so that it meets its neighbour at 1.
    // Since k is 2.75², the first reaches 1 at t = 1 / 2.75. At 0.5 the second applies: k *
    // 0.04545² + 0.75 = 0.765625.
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) {
        return k * t * t;
    }
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

inline float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

inline float InOutBounce(float t) {
    if (t < 0.5f) {
        return 0.5f * InBounce(t * 2);
    }
    return 0.5f * OutBounce(t * 2 - 1) + 0.5f;
}

inline float InElastic(float t) {
    if (t == 0 || t == 1) {
        return t;
    }
    const float p = kElasticPeriod;
    // A quarter-period shift puts the sine at -1 when t, now counted from the end, is 0, so the
    // curve arrives at 1.
    const float s = p / 4;
    t -= 1;
    return -(std::exp2(10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

inline float OutElastic(float t) {
    if (t == 0 || t == 1) {
        return t;
    }
    const float p = kElasticPeriod;
    const float s = p / 4;
    return std::exp2(-10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

inline float InOutElastic(float t) {
    if (t == 0 || t == 1) {
        return t;
    }
    const float p = kElasticPeriod * 1.5f;
    const float s = p / 4;
    // t now runs from -1 to 1. At 0 the sine is -1 and both branches give 0.5, so the halves join
    // without a jump.
    t = t * 2 - 1;
    if (t < 0) {
        return -0.5f * (std::exp2(10 * t) * std::sin((t - s) * (2 * kPi) / p));
    }
    return 0.5f * std::exp2(-10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

// A spring that overshoots and settles; t is clamped to [0, 1].
inline float Spring(float t) {
    // Beyond 1 the base of the power below would be negative, and a fractional power of it is NaN.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    // At t = 1 the power term is 0 and the last factor is 1, leaving exactly t.
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t)
           * (1 + 1.2f * (1 - t));
}

}  // namespace Engine::EasingEquations
