#pragma once

// Scalar helpers with the engine's semantics, for game code that works in floats.
//
// The rules a caller cannot guess:
// - Clamp never has undefined behaviour: a value below `min` gives `min`, else a value above `max`
//   gives `max`, so inverted bounds give `min` for low values and `max` for the rest.
// - Lerp and InverseLerp clamp their parameter to [0, 1]; the *Unclamped forms do not.
// - Approximately(a, b) is |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon), where Epsilon is the
//   smallest positive (denormal) float, about 1.4e-45.
// - Round and RoundToInt send halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
// - Sign(0) is 1.
// - Angles are in degrees unless a name says radians.

#include <limits>

namespace Engine {

class Mathf {
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float value);
    static int Abs(int value);

    static float Min(float a, float b) { return a < b ? a : b; }

    static float Max(float a, float b) { return a > b ? a : b; }

    static int Min(int a, int b) { return a < b ? a : b; }

    static int Max(int a, int b) { return a > b ? a : b; }

    static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float value);
    static float Pow(float value, float power);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Acos(float value);
    static float Atan2(float y, float x);

    static float Floor(float value);
    static float Ceil(float value);
    static float Round(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    static int RoundToInt(float value);

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where `value` lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    // Lerp along the shorter way round between two angles.
    static float LerpAngle(float a, float b, float t);
    // Hermite interpolation between from and to, with t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);

    // t wrapped into [0, length]: rising from 0 to length, then again from 0.
    static float Repeat(float t, float length);
    // t going back and forth between 0 and length.
    static float PingPong(float t, float length);
    // The signed shortest difference from `current` to `target`, in (-180, 180].
    static float DeltaAngle(float current, float target);

    // `current` moved towards `target` by at most `maxDelta` (a negative delta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // A spring-like approach of `target` that never overshoots, taking about `smoothTime` seconds;
    // `currentVelocity` carries the speed from call to call. `deltaTime` defaults to the frame's.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    static bool Approximately(float a, float b);

    // The standard sRGB transfer curve, for colour values in [0, 1].
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);
};

}  // namespace Engine
