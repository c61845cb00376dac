#pragma once

// For tests of code that draws from the engine's random generator: a generator that returns the
// draws a test scripted, in order, and records each draw's bounds.
//
//     auto random = Engine::Testing::ScriptedRandom::Install();
//     random->Ints({2, 0}).Floats({1.0f});
//
// A draw of the other kind than the next scripted one, a scripted value outside the draw's
// bounds, or a draw with nothing left fails with an invalid-operation error, so a change in the
// order or the bounds of the draws shows up in the test. Installing replaces the generator until
// the next install or Random::SetGenerator(nullptr).

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/random.h"
#include "platform/runtime/exception.h"

namespace Engine::Testing {

class ScriptedRandom final : public RandomGenerator {
public:
    struct Draw {
        bool isInteger;
        double min;
        double max;

        bool operator==(const Draw&) const = default;
    };

    static std::shared_ptr<ScriptedRandom> Install() {
        auto random = std::make_shared<ScriptedRandom>();
        Random::SetGenerator(random);
        return random;
    }

    ScriptedRandom& Ints(std::initializer_list<int> values) {
        for (int value : values) {
            _script.push_back({true, static_cast<double>(value)});
        }
        return *this;
    }

    ScriptedRandom& Floats(std::initializer_list<float> values) {
        for (float value : values) {
            _script.push_back({false, static_cast<double>(value)});
        }
        return *this;
    }

    float Range(float minInclusive, float maxInclusive) override {
        double value = Next(false, minInclusive, maxInclusive);
        if (value < minInclusive || value > maxInclusive) {
            Fail("float draw " + std::to_string(value) + " outside [" + std::to_string(minInclusive)
                 + ", " + std::to_string(maxInclusive) + "]");
        }
        return static_cast<float>(value);
    }

    int Range(int minInclusive, int maxExclusive) override {
        double value = Next(true, minInclusive, maxExclusive);
        bool inRange = maxExclusive <= minInclusive ? value == minInclusive
                                                    : value >= minInclusive && value < maxExclusive;
        if (!inRange) {
            Fail("integer draw " + std::to_string(value) + " outside ["
                 + std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
        }
        return static_cast<int>(value);
    }

    // Every draw made so far, in order.
    const std::vector<Draw>& Draws() const { return _draws; }

    std::size_t Remaining() const { return _script.size(); }

private:
    struct Scripted {
        bool isInteger;
        double value;
    };

    double Next(bool isInteger, double min, double max) {
        _draws.push_back({isInteger, min, max});
        if (_script.empty()) {
            Fail("no scripted draw left");
        }
        Scripted next = _script.front();
        _script.pop_front();
        if (next.isInteger != isInteger) {
            Fail(isInteger ? "an integer draw where a float was scripted"
                           : "a float draw where an integer was scripted");
        }
        return next.value;
    }

    [[noreturn]] static void Fail(const std::string& what) {
        throw Runtime::InvalidOperationException("Scripted random: " + what + ".");
    }

    std::deque<Scripted> _script;
    std::vector<Draw> _draws;
};

}  // namespace Engine::Testing
