#pragma once

// The extension library's one place for chance: dice, coins, random floats, vectors and colours,
// weighted picks and sets of numbers drawn apart from each other.
//
// Every member draws from the engine's generator (Engine::Random) in the order stated, owns no
// generator and keeps no state: float draws include both bounds, integer draws exclude the upper
// one.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace Tarn {

// How RangeWithGaps orders what it drew.
enum class SortingOrder : std::int32_t {
    // As drawn.
    Undefined = 0,
    Ascending = 1,
    Descending = 2,
};

class Random {
public:
    Random() = delete;

    // 0 to d - 1 from one unit draw r: r / (1 / d) in single precision, truncated; a draw of
    // exactly 1 gives d.
    static int ThrowDice(int d = 6);

    // True when one unit draw is below 0.5.
    static bool FlipCoin();

    // One unit draw, 0 and 1 included.
    static float Range01();

    // x drawn first; with sameForAllAxes every axis is x, else y (then z) get draws of their own.
    static Engine::Vector2 Vector2(float min, float max, bool sameForAllAxes = false);
    static Engine::Vector3 Vector3(float min, float max, bool sameForAllAxes = false);

    // Each axis drawn between its bounds, x first.
    static Engine::Vector2 Vector2(const Engine::Vector2& from, const Engine::Vector2& to);
    static Engine::Vector3 Vector3(const Engine::Vector3& from, const Engine::Vector3& to);

    // Red, green and blue from unit draws in that order; opaque.
    static Engine::Color Color();

    // Red, green and blue from integer draws in [0, 256) in that order; alpha 255.
    static Engine::Color32 Color32();

    // A weighted pick: one float draw r in [0, total weight]; the first index whose running sum
    // reaches r (a draw on a boundary goes to the lower index), else the last index. The last
    // weight is never summed; an empty list gives -1 (after its draw).
    static int SelectFrom(std::span<const float> odds);

    // Independent chances tried in order, one unit draw each: the first index whose draw is
    // below its chance, else -1.
    static int TrySelectFrom(std::span<const float> odds);

    // `n` distinct integers of [min, max) more than `gap` apart, or nothing when the request
    // cannot be met: refused when min >= max, n <= 0, gap >= max - min or, unless
    // allowLessResults, gap × (n - 1) >= max - min; nothing also when fewer than n fit and
    // allowLessResults is false. Each value is an integer draw over the candidates left, in
    // ascending order; a chosen value removes every candidate within `gap` of it.
    static std::optional<std::vector<int>>
    RangeWithGaps(int min, int max, int n, int gap, bool allowLessResults = false,
                  SortingOrder sortingOrder = SortingOrder::Undefined);

    // `n` floats of [min, max] at least `gap` apart, by up to 10 × n float draws, each kept
    // unless it lies closer than `gap` to one kept before. Refused when min >= max, n < 1,
    // gap >= max - min or, unless allowLessResults, max - min <= (n - 1) × gap; nothing when no
    // draw was kept, or fewer than n and allowLessResults is false.
    static std::optional<std::vector<float>>
    RangeWithGaps(float min, float max, int n, float gap, bool allowLessResults = false,
                  SortingOrder sortingOrder = SortingOrder::Undefined);
};

}  // namespace Tarn
