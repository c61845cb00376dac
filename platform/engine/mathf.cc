/*
 * Float helpers for game code: thin wrappers over the standard math functions, then clamping,
 * interpolation, angles and smoothing built on one another. Repeat carries the wrapping functions,
 * and DeltaAngle the angle ones, which work in degrees while Sin and Cos take radians. The
 * functions keep no state of their own; SmoothDamp's velocity lives with the caller and must be
 * passed back on each step.
 */
#include "platform/engine/mathf.h"

#include <cmath>
#include <cstdlib>

#include "platform/engine/time.h"

namespace Engine {

float Mathf::Abs(float value) {
    return std::fabs(value);
}

int Mathf::Abs(int value) {
    return std::abs(value);
}

float Mathf::Sqrt(float value) {
    return std::sqrt(value);
}

float Mathf::Pow(float value, float power) {
    return std::pow(value, power);
}

float Mathf::Sin(float radians) {
    return std::sin(radians);
}

float Mathf::Cos(float radians) {
    return std::cos(radians);
}

float Mathf::Acos(float value) {
    return std::acos(value);
}

float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}

float Mathf::Floor(float value) {
    return std::floor(value);
}

float Mathf::Ceil(float value) {
    return std::ceil(value);
}

float Mathf::Round(float value) {
    // The default rounding mode sends halves to the even neighbour.
    return std::nearbyint(value);
}

// Floors before the cast, which alone would cut toward zero: -1.5 gives -2, not -1. The result
// must fit an int.
int Mathf::FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

int Mathf::CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

// Halves go to the even neighbour, as in Round: 2.5 gives 2 and 3.5 gives 4.
int Mathf::RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// A NaN fails both comparisons and is returned as it is.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero, so they give 0. Reversed ends work: from 10 to 0, the value
    // 2.5 gives 0.75.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // Takes the short way round, and the result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length) {
    // Floor makes negative input wrap upward: -30 with length 360 gives 330. The clamp catches
    // rounding just outside the range. A length of 0 yields NaN.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the second half of a double-length cycle back: t = 5 with length 3 gives 3 - |5 - 3| =
    // 1.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
    // below. Exactly half a turn stays +180.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target here prevents a step past it. A negative maxDelta fails this test and
    // moves away from the target.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aims at the target's equivalent nearest to current, so the result can leave 0 to 360: from
    // 358 toward 10 by 5 gives 363.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // A critically damped spring, integrated with a Taylor approximation of exp(-omega * dt).
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the speed by shortening the distance: with maxSpeed 10 and smoothTime 0.5, a gap of
    // 100 is treated as 5. The real target is kept above for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 near 1000; the Epsilon term takes
    // over close to zero, where a relative one would vanish.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// The sRGB curve: linear near black, a power above it, so 0.5 gives about 0.214. Input is not
// clamped.
float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) {
        return value / 12.92f;
    }
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) {
        return value * 12.92f;
    }
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace Engine
