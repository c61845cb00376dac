/*
 * Maps draws from the engine's shared generator to results, so the number and order of draws in
 * each function affect what later callers get. The two RangeWithGaps overloads differ in method:
 * the integer one strikes out candidates after each pick, so every draw yields a value, while the
 * float one draws freely and rejects what lies too close, within a fixed number of attempts. Both
 * check the request before drawing, so a refused call uses up no draws.
 */
#include "extensions/core/tarn_random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "extensions/core/numeric_extensions.h"
#include "platform/engine/random.h"

namespace Tarn {

namespace {

// Undefined matches neither branch and leaves the values in the order drawn.
template <class T>
void Sort(std::vector<T>& values, SortingOrder order) {
    if (order == SortingOrder::Ascending) {
        std::sort(values.begin(), values.end());
    } else if (order == SortingOrder::Descending) {
        std::sort(values.begin(), values.end(), std::greater<T>());
    }
}

// The integers not yet ruled out, as ascending disjoint spans [first, last), so a wide range
// costs what its spans cost rather than one entry per integer.
class Candidates {
public:
    Candidates(int min, int max) : _spans{{min, max}} {}

    std::int64_t Count() const {
        std::int64_t count = 0;
        for (const Span& span : _spans) {
            count += span.last - span.first;
        }
        return count;
    }

    // The candidate at `index` in ascending order.
    std::int64_t At(std::int64_t index) const {
        // Skips whole spans until the index falls inside one: with [0, 1) and [8, 10), index 1
        // passes the first span and becomes index 0 of the second, giving 8.
        for (const Span& span : _spans) {
            const std::int64_t size = span.last - span.first;
            if (index < size) {
                return span.first + index;
            }
            index -= size;
        }
        // Reached only for an index not below Count(); gives the highest candidate and needs at
        // least one span.
        return _spans.back().last - 1;
    }

    // Rules out every candidate in [from, to].
    void Remove(std::int64_t from, std::int64_t to) {
        std::vector<Span> kept;
        // A span that straddles the cut leaves two pieces: removing 1 to 7 from [0, 10) keeps [0,
        // 1) and [8, 10). Pushing the lower piece first keeps the spans ascending, which At relies
        // on.
        for (const Span& span : _spans) {
            if (span.first < from) {
                kept.push_back({span.first, std::min(span.last, from)});
            }
            if (span.last > to + 1) {
                kept.push_back({std::max(span.first, to + 1), span.last});
            }
        }
        _spans = std::move(kept);
    }

private:
    struct Span {
        // 64-bit bounds, so that sizes and cuts near the ends of the int range do not overflow.
        std::int64_t first;
        std::int64_t last;
    };

    std::vector<Span> _spans;
};

}  // namespace

int Random::ThrowDice(int d) {
    const float r = Engine::Random::Value();
    return Extensions::NumericExtensions::TruncateToInt(r / (1.0f / static_cast<float>(d)));
}

bool Random::FlipCoin() {
    return Engine::Random::Value() < 0.5f;
}

float Random::Range01() {
    return Engine::Random::Value();
}

Engine::Vector2 Random::Vector2(float min, float max, bool sameForAllAxes) {
    const float x = Engine::Random::Range(min, max);
    // The shared form takes one draw from the generator, not one per axis.
    if (sameForAllAxes) {
        return {x, x};
    }
    return {x, Engine::Random::Range(min, max)};
}

Engine::Vector3 Random::Vector3(float min, float max, bool sameForAllAxes) {
    const float x = Engine::Random::Range(min, max);
    if (sameForAllAxes) {
        return {x, x, x};
    }
    const float y = Engine::Random::Range(min, max);
    return {x, y, Engine::Random::Range(min, max)};
}

Engine::Vector2 Random::Vector2(const Engine::Vector2& from, const Engine::Vector2& to) {
    const float x = Engine::Random::Range(from.x, to.x);
    return {x, Engine::Random::Range(from.y, to.y)};
}

Engine::Vector3 Random::Vector3(const Engine::Vector3& from, const Engine::Vector3& to) {
    const float x = Engine::Random::Range(from.x, to.x);
    const float y = Engine::Random::Range(from.y, to.y);
    return {x, y, Engine::Random::Range(from.z, to.z)};
}

Engine::Color Random::Color() {
    const float r = Engine::Random::Value();
    const float g = Engine::Random::Value();
    return {r, g, Engine::Random::Value(), 1};
}

Engine::Color32 Random::Color32() {
    // The integer range leaves out its upper bound, so 256 makes 255 reachable and each draw fits
    // a byte.
    const auto r = static_cast<std::uint8_t>(Engine::Random::Range(0, 256));
    const auto g = static_cast<std::uint8_t>(Engine::Random::Range(0, 256));
    return {r, g, static_cast<std::uint8_t>(Engine::Random::Range(0, 256)), 255};
}

int Random::SelectFrom(std::span<const float> odds) {
    float total = 0;
    for (float weight : odds) {
        total += weight;
    }
    const float r = Engine::Random::Range(0.0f, total);
    const int count = static_cast<int>(odds.size());
    float sum = 0;
    // Weights {1, 2, 3} and r = 2.5 give running sums 1, then 3, so index 1. The last index is the
    // fallback, so rounding in the sums cannot leave a draw without a pick; for an empty list it
    // is -1.
    for (int i = 0; i < count - 1; ++i) {
        sum += odds[static_cast<std::size_t>(i)];
        if (sum >= r) {
            return i;
        }
    }
    return count - 1;
}

int Random::TrySelectFrom(std::span<const float> odds) {
    for (std::size_t i = 0; i < odds.size(); ++i) {
        // An entry is tried only after all before it have missed, so with {0.5, 0.5} the second is
        // picked about a quarter of the time. The number of draws used depends on the outcome.
        if (Engine::Random::Value() < odds[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::optional<std::vector<int>> Random::RangeWithGaps(int min, int max, int n, int gap,
                                                      bool allowLessResults,
                                                      SortingOrder sortingOrder) {
    // Widened before subtracting, since max - min can exceed the int range.
    const std::int64_t width = std::int64_t{max} - min;
    if (min >= max || n <= 0 || gap >= width
        || (!allowLessResults && std::int64_t{gap} * (n - 1) >= width)) {
        return std::nullopt;
    }
    Candidates candidates(min, max);
    std::vector<int> values;
    for (std::int64_t left = candidates.Count(); static_cast<int>(values.size()) < n && left > 0;
         left = candidates.Count()) {
        // The generator takes int bounds while the count may be larger, so the bound is capped.
        const int index =
            Engine::Random::Range(0, static_cast<int>(std::min<std::int64_t>(left, INT32_MAX)));
        const std::int64_t value = candidates.At(index);
        values.push_back(static_cast<int>(value));
        // Takes out the value itself too, so even a gap of 0 gives no duplicates.
        candidates.Remove(value - gap, value + gap);
    }
    // Early picks can use up the room although the check passed: for 3 values of [0, 10) with gap
    // 4, drawing 4 leaves only 9, and the set stops at two.
    if (values.empty() || (static_cast<int>(values.size()) < n && !allowLessResults)) {
        return std::nullopt;
    }
    Sort(values, sortingOrder);
    return values;
}

std::optional<std::vector<float>> Random::RangeWithGaps(float min, float max, int n, float gap,
                                                        bool allowLessResults,
                                                        SortingOrder sortingOrder) {
    if (min >= max || n < 1 || gap >= max - min
        || (!allowLessResults && max - min <= static_cast<float>(n - 1) * gap)) {
        return std::nullopt;
    }
    std::vector<float> values;
    // The cap ends the loop when the values kept leave no room for another; 64 bits keep n * 10
    // from overflowing.
    const std::int64_t attempts = std::int64_t{n} * 10;
    for (std::int64_t attempt = 0; attempt < attempts && static_cast<int>(values.size()) < n;
         ++attempt) {
        const float drawn = Engine::Random::Range(min, max);
        // A draw exactly gap away is kept, unlike in the integer overload, where it is ruled out.
        const bool tooClose = std::any_of(values.begin(), values.end(),
                                          [&](float kept) { return std::abs(kept - drawn) < gap; });
        if (!tooClose) {
            values.push_back(drawn);
        }
    }
    if (values.empty() || (static_cast<int>(values.size()) < n && !allowLessResults)) {
        return std::nullopt;
    }
    Sort(values, sortingOrder);
    return values;
}

}  // namespace Tarn
