/*
 * Smooths a stream of samples. The base class owns the ring and the write position, while a final
 * subclass per value type computes the average over the whole ring, in which slot order does not
 * matter.
 */
#pragma once

// A ring of the last `length` values with their average: a slot is written per Append, the
// oldest first overwritten; slots never written count as zero.

#include <cstddef>
#include <vector>

#include "extensions/core/vector_extensions.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/exception.h"

namespace Tarn {

template <class T>
class HistoryCache {
public:
    virtual ~HistoryCache() = default;

    void Append(const T& value) {
        History[_idx] = value;
        // With length 3, writes go to slots 0, 1, 2 and then 0 again.
        _idx = (_idx + 1) % History.size();
    }

    void Clear() {
        // Keeps the length, so later averages divide by the same count.
        History.assign(History.size(), T{});
        _idx = 0;
    }

    virtual T GetAverage() const = 0;

protected:
    // A length below 1 is an argument-out-of-range error.
    explicit HistoryCache(int length) {
        // Must come before the cast below, which would turn a negative length into a huge size; a
        // length of 0 would make Append take a remainder by zero.
        if (length < 1) {
            throw Runtime::ArgumentOutOfRangeException("length",
                                                       "A history holds at least one value.");
        }
        History.assign(static_cast<std::size_t>(length), T{});
    }

    std::vector<T> History;

private:
    std::size_t _idx = 0;
};

class FloatHistoryCache final : public HistoryCache<float> {
public:
    explicit FloatHistoryCache(int length) : HistoryCache(length) {}

    float GetAverage() const override {
        float sum = 0;
        for (float value : History) {
            sum += value;
        }
        // Divides by the length, not by the values appended: a single 8 in a history of 4 averages
        // 2.
        return sum / static_cast<float>(History.size());
    }
};

class Vector2HistoryCache final : public HistoryCache<Engine::Vector2> {
public:
    explicit Vector2HistoryCache(int length) : HistoryCache(length) {}

    Engine::Vector2 GetAverage() const override {
        return Extensions::VectorExtensions::Average(History);
    }
};

class Vector3HistoryCache final : public HistoryCache<Engine::Vector3> {
public:
    explicit Vector3HistoryCache(int length) : HistoryCache(length) {}

    Engine::Vector3 GetAverage() const override {
        return Extensions::VectorExtensions::Average(History);
    }
};

}  // namespace Tarn
