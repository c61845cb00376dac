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

namespace Engine::Testing {

class ScriptedRandom final : public RandomGenerator {
public:
    struct Draw {
        bool isInteger;
        double min;
        double max;

        bool operator==(const Draw&) const = default;
    };

    ScriptedRandom();
    ~ScriptedRandom() override;

    static std::shared_ptr<ScriptedRandom> Install();

    ScriptedRandom& Ints(std::initializer_list<int> values);

    ScriptedRandom& Floats(std::initializer_list<float> values);

    float Range(float minInclusive, float maxInclusive) override;

    int Range(int minInclusive, int maxExclusive) override;

    // Every draw made so far, in order.
    const std::vector<Draw>& Draws() const { return _draws; }

    std::size_t Remaining() const { return _script.size(); }

private:
    struct Scripted {
        bool isInteger;
        double value;
    };

    double Next(bool isInteger, double min, double max);

    [[noreturn]] static void Fail(const std::string& what);

    std::deque<Scripted> _script;
    std::vector<Draw> _draws;
};

}  // namespace Engine::Testing
