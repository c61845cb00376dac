#pragma once

// Small numeric helpers shared by the features: clamps, truncation and stepping of numbers, a
// linear range map, scalar-to-vector shorthands, saturating 32-bit arithmetic (currency and
// storage totals rely on it never wrapping) and the seconds-to-milliseconds conversion.
//
// Comparisons of floating-point values order NaN below every number, so clamping NaN from below
// gives the lower bound. Every float-to-int conversion here truncates toward zero and saturates:
// a value beyond the 32-bit range gives the nearest end of the range, NaN gives 0.

#include <cmath>
#include <concepts>
#include <type_traits>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"
#include "platform/runtime/saturating_math.h"

namespace Tarn::Extensions {

class NumericExtensions {
public:
    // min when value < min, otherwise max when value > max, otherwise value. The lower bound is
    // tested first: with min > max, values below min give min and all others give max.
    template <class T>
    static T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        if (Less(value, min)) {
            return min;
        }
        return Less(max, value) ? max : value;
    }

    template <class T>
    static T ClampMin(T value, std::type_identity_t<T> min) {
        return Less(value, min) ? min : value;
    }

    // NaN stays NaN: it is not above max.
    template <class T>
    static T ClampMax(T value, std::type_identity_t<T> max) {
        return Less(max, value) ? max : value;
    }

    template <std::floating_point T>
    static T Clamp01(T value) {
        return Clamp<T>(value, 0, 1);
    }

    // value cut (not rounded) to `tail` decimal digits: Cut(-1.27f, 1) is -1.2f.
    static float Cut(float value, int tail);

    // value rounded to a multiple of n, halves of n going to the even multiple: RoundTo(25, 10) is
    // 20, RoundTo(35, 10) is 40. n = 0 gives 0.
    static int RoundTo(float value, int n);
    static int RoundTo(int value, int n);

    // value truncated toward zero, plus one when that dropped a fraction, whatever the sign:
    // RoundUp(2.1f) is 3, RoundUp(-1.5f) is 0 (not -1), RoundUp(-0.5f) is 1, RoundUp(-2.0f) is -2.
    // Callers that need the ceiling use std::ceil.
    static int RoundUp(float value);

    // value truncated toward zero: RoundDown(-1.5f) is -1, not -2.
    static int RoundDown(float value);

    static bool IsEven(int value) { return (value & 1) == 0; }

    static bool IsOdd(int value) { return (value & 1) != 0; }

    // Maps value linearly from [sourceFrom, sourceTo] to [destFrom, destTo], without clamping.
    // With both starts at 0 the map is destTo / sourceTo * value, and a value of 0 gives 0 even for
    // an empty source range; other equal source bounds divide by zero.
    static float Map(float value, float sourceFrom, float sourceTo, float destFrom, float destTo);

    static Engine::Vector2 ToVector2(float value) { return {value, value}; }

    static Engine::Vector3 ToVector3(float value) { return {value, value, value}; }

    static Engine::Vector4 ToVector4(float value) { return {value, value, value, value}; }

    // The exact result when it fits in 32 bits, else the end of the range it overflowed toward.
    static int SafePlus(int value, int add) { return Runtime::SafePlus(value, add); }

    static int SafeMinus(int value, int remove) { return Runtime::SafeMinus(value, remove); }

    // The exact product when it fits in 32 bits, else int max whatever the signs (also when the
    // exact product is negative).
    static int SafeMultiply(int value, int multiplier);

    // value * 1000 in single precision, truncated toward zero.
    static int SecondsToMilliseconds(float value);

    // value + add and value × multiplier in 32-bit two's complement: they wrap on overflow,
    // where stored ranges expect it.
    static int WrappingPlus(int value, int add) {
        return static_cast<int>(static_cast<unsigned>(value) + static_cast<unsigned>(add));
    }

    static int WrappingMultiply(int value, int multiplier) {
        return static_cast<int>(static_cast<unsigned>(value) * static_cast<unsigned>(multiplier));
    }

    // value truncated toward zero into the 32-bit range; beyond it the nearest end, NaN gives 0.
    static int TruncateToInt(double value);

private:
    template <class T>
    static bool Less(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a)) {
                return !std::isnan(b);
            }
            if (std::isnan(b)) {
                return false;
            }
        }
        return a < b;
    }
};

}  // namespace Tarn::Extensions
