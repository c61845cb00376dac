/*
 * Answers draws from a queue that a test fills, and throws when a draw does not fit the script.
 * Both Range overloads go through Next, which records the draw, takes the front entry and checks
 * its kind; the overload then checks the value against its own bounds.
 */
#include "platform/engine/random_test_support.h"

#include "platform/runtime/exception.h"

namespace Engine::Testing {

ScriptedRandom::ScriptedRandom() = default;

ScriptedRandom::~ScriptedRandom() = default;

std::shared_ptr<ScriptedRandom> ScriptedRandom::Install() {
    // Ownership is shared with the engine, so the test can still read the record after another
    // generator takes over.
    auto random = std::make_shared<ScriptedRandom>();
    Random::SetGenerator(random);
    return random;
}

ScriptedRandom& ScriptedRandom::Ints(std::initializer_list<int> values) {
    for (int value : values) {
        // A double holds every 32-bit int and every float exactly, so one queue can keep the order
        // across both kinds.
        _script.push_back({true, static_cast<double>(value)});
    }
    return *this;
}

ScriptedRandom& ScriptedRandom::Floats(std::initializer_list<float> values) {
    for (float value : values) {
        _script.push_back({false, static_cast<double>(value)});
    }
    return *this;
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    double value = Next(false, minInclusive, maxInclusive);
    if (value < minInclusive || value > maxInclusive) {
        Fail("float draw " + std::to_string(value) + " outside [" + std::to_string(minInclusive)
             + ", " + std::to_string(maxInclusive) + "]");
    }
    return static_cast<float>(value);
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    double value = Next(true, minInclusive, maxExclusive);
    // An empty range accepts its lower end alone, as the engine's generator would return: for
    // Range(4, 0) only a scripted 4 passes.
    bool inRange = maxExclusive <= minInclusive ? value == minInclusive
                                                : value >= minInclusive && value < maxExclusive;
    if (!inRange) {
        Fail("integer draw " + std::to_string(value) + " outside [" + std::to_string(minInclusive)
             + ", " + std::to_string(maxExclusive) + ")");
    }
    return static_cast<int>(value);
}

double ScriptedRandom::Next(bool isInteger, double min, double max) {
    // Recorded before any check, so that a draw that fails still shows up in Draws().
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

void ScriptedRandom::Fail(const std::string& what) {
    throw Runtime::InvalidOperationException("Scripted random: " + what + ".");
}

}  // namespace Engine::Testing
