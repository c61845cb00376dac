#pragma once

// The engine's one global uniform random generator. Every engine-level draw of the game goes
// through it, so its draws interleave; nothing in the game seeds it.
//
// Two kinds of draw, whose bounds matter:
// - float draw Range(a, b): uniform in [a, b], both ends possible; Value() is Range(0, 1);
// - integer draw Range(a, b): uniform in [a, b), the upper end excluded; a when b <= a.
//
// The generator behind the draws is injectable: tests install a scripted one
// (random_test_support.h) and assert on the exact order and bounds of the draws.

#include <memory>

namespace Engine {

struct Quaternion;
struct Vector2;
struct Vector3;

class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;

    // Uniform in [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

class Random {
public:
    Random() = delete;

    static float Value() { return Range(0.0f, 1.0f); }

    static float Range(float minInclusive, float maxInclusive) {
        return Generator().Range(minInclusive, maxInclusive);
    }

    static int Range(int minInclusive, int maxExclusive) {
        return Generator().Range(minInclusive, maxExclusive);
    }

    // Uniform points and rotations (random_points.cc), each from a fixed number of float draws:
    // inside the unit circle (angle, then radius: 2 draws), on the unit sphere (height, then
    // angle: 2), inside the unit sphere (those 2, then radius: 3), a rotation (3: a share, then two
    // angles).
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();
    static Vector3 InsideUnitSphere();
    static Quaternion RotationUniform();

    // Replaces the generator; null puts back the engine's own, seeded once per process.
    static void SetGenerator(std::shared_ptr<RandomGenerator> generator);

    static RandomGenerator& Generator();
};

}  // namespace Engine
