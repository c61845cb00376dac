#pragma once

// A shake that builds up: where an ordinary shake starts hard and dies down, this one starts with
// small offsets that grow, each step lasting longer than the one before, and ends back at the
// value it started from.

#include <functional>
#include <vector>

#include "platform/engine/transform.h"
#include "platform/engine/tween/array_tween.h"
#include "platform/engine/vector3.h"

namespace Loomwork {

class TweeningShake {
public:
    TweeningShake() = delete;

    using Getter = std::function<Engine::Vector3()>;
    using Setter = std::function<void(Engine::Vector3)>;

    // The offsets of a build-up shake from its start value, and how long each step takes.
    struct Steps {
        std::vector<Engine::Vector3> offsets;
        std::vector<float> durations;
    };

    // A shake of the transform's local position, targeting the transform. A duration that is
    // not positive makes no tween: the handle is empty (with a warning while the tween engine
    // logs).
    static Engine::ArrayTween DOBuildUpShakePosition(Engine::Transform& target, float duration,
                                                     float strength = 1, int vibrato = 10,
                                                     float randomness = 90, bool snapping = false);

    // The same strength on every axis, not vector-based.
    static Engine::ArrayTween BuildUpShake(Getter getter, Setter setter, float duration,
                                           float strength = 3, int vibrato = 10,
                                           float randomness = 90, bool ignoreZAxis = true);
    // Vector-based, in all three axes.
    static Engine::ArrayTween BuildUpShake(Getter getter, Setter setter, float duration,
                                           const Engine::Vector3& strength, int vibrato = 10,
                                           float randomness = 90);
    static Engine::ArrayTween BuildUpShake(Getter getter, Setter setter, float duration,
                                           Engine::Vector3 strength, int vibrato, float randomness,
                                           bool ignoreZAxis, bool vectorBased);

    // The steps of a shake: max(2, trunc(duration × vibrato)) of them, with durations that grow
    // in proportion to their number and sum to `duration`, offsets whose magnitude grows by a
    // step's share of the strength, at angles that turn by about half a circle (within
    // `randomness` degrees) from one step to the next; the last offset is zero. Draws from the
    // engine's random generator.
    static Steps BuildUpShakeSteps(float duration, Engine::Vector3 strength, int vibrato,
                                   float randomness, bool ignoreZAxis, bool vectorBased);

    // (cos r × magnitude, sin r × magnitude, 0) for the angle r of `degrees`.
    static Engine::Vector3 Vector3FromAngle(float degrees, float magnitude);
};

}  // namespace Loomwork
