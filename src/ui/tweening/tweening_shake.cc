/*
 * Builds shakes whose offsets grow step by step and plays them as array tweens. BuildUpShakeSteps
 * works out the whole list of offsets and durations up front, taking its random draws then, and
 * the general BuildUpShake hands that list to the tween engine. The other BuildUpShake overloads
 * and DOBuildUpShakePosition only choose the mode and the accessors before going through it.
 */
#include "ui/tweening/tweening_shake.h"

#include <cmath>
#include <numbers>

#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork {

namespace {

using Engine::Vector3;

// The integer part of duration × vibrato, at least 2; a product outside the 32-bit range
// (infinite or not a number included) also gives 2.
int StepCount(float duration, int vibrato) {
    // In double the product keeps its fraction: 0.7f × 10 stays just under 7 and gives 6 steps,
    // where a float product would round up to 7.
    const double product = static_cast<double>(duration) * vibrato;
    // Written as a negated range check because a NaN fails both comparisons and so lands here too.
    // Casting a NaN or a value beyond int's range would be undefined behaviour.
    if (!(product >= 2.0 && product < 2147483648.0)) {
        return 2;
    }
    return static_cast<int>(product);
}

// Takes one random draw per call. Turning about the y axis keeps the length and the y part and
// moves some of x into z: (1, 0, 0) turned by 90 degrees becomes (0, 0, -1).
Vector3 TurnedAboutUp(const Vector3& offset, float randomness) {
    return Engine::Quaternion::AngleAxis(Engine::Random::Range(-randomness, randomness),
                                         Vector3::Up())
           * offset;
}

// Each axis in turn: while the offset is longer than that axis's strength, the axis is scaled
// down by the ratio of the strength to the offset's length.
void LimitPerAxis(Vector3& offset, const Vector3& strength) {
    float Vector3::*axes[] = {&Vector3::x, &Vector3::y, &Vector3::z};
    for (float Vector3::*axis : axes) {
        // Measured again for each axis, since cutting one shortens the offset for the next. With
        // strength (1, 4.5, 4.5), the offset (3, 4, 0) has length 5, so x becomes 0.6; the length
        // is then about 4.04 and y stays 4. A zero offset passes no check, so nothing is divided
        // by zero.
        const float length = offset.Magnitude();
        if (length > std::abs(strength.*axis)) {
            offset.*axis = strength.*axis * (offset.*axis) / length;
        }
    }
}

}  // namespace

Vector3 TweeningShake::Vector3FromAngle(float degrees, float magnitude) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians) * magnitude, std::sin(radians) * magnitude, 0};
}

TweeningShake::Steps TweeningShake::BuildUpShakeSteps(float duration, Vector3 strength, int vibrato,
                                                      float randomness, bool ignoreZAxis,
                                                      bool vectorBased) {
    // Outside vector mode only x counts.
    const float magnitude = vectorBased ? strength.Magnitude() : strength.x;
    const int count = StepCount(duration, vibrato);

    Steps steps;
    steps.durations.reserve(static_cast<std::size_t>(count));
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        const float stepDuration = static_cast<float>(i + 1) / static_cast<float>(count) * duration;
        steps.durations.push_back(stepDuration);
        sum += stepDuration;
    }
    // The raw durations sum to more than the whole: for 0.15 s in two steps they are 0.075 and
    // 0.15. Dividing by their sum, 0.225, gives 0.05 and 0.1.
    for (float& stepDuration : steps.durations) {
        stepDuration = stepDuration / sum * duration;
    }

    const float growth = magnitude / static_cast<float>(count);
    float current = growth;
    // The order of draws is fixed: the start angle, then for each offset its turn (from the second
    // on) and its turn about the up axis, if the mode has one. Tests that script the random values
    // depend on it.
    float angle = Engine::Random::Range(0.0f, 360.0f);
    steps.offsets.reserve(static_cast<std::size_t>(count));
    // One short of the count, as the last entry is the return to zero. The largest offset is
    // therefore (count - 1) / count of the magnitude.
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            angle = angle - 180 + Engine::Random::Range(-randomness, randomness);
        }
        Vector3 offset = Vector3FromAngle(angle, current);
        if (vectorBased) {
            offset = TurnedAboutUp(offset, randomness);
            LimitPerAxis(offset, strength);
            // Limiting may have shortened the offset; this keeps its new direction but restores
            // the length due at this step.
            offset = offset.Normalized() * current;
        } else if (!ignoreZAxis) {
            offset = TurnedAboutUp(offset, randomness);
        }
        steps.offsets.push_back(offset);
        current += growth;
        // Takes effect at most once: after the first offset the strength is cut to two growth
        // steps, and later values of `current` are larger than that. `magnitude` was read before
        // the loop, so the growth does not change.
        if (vectorBased && strength.Magnitude() > current) {
            strength = strength.Normalized() * current;
        }
    }
    steps.offsets.push_back(Vector3::Zero());
    return steps;
}

Engine::ArrayTween TweeningShake::BuildUpShake(Getter getter, Setter setter, float duration,
                                               Vector3 strength, int vibrato, float randomness,
                                               bool ignoreZAxis, bool vectorBased) {
    Steps steps =
        BuildUpShakeSteps(duration, strength, vibrato, randomness, ignoreZAxis, vectorBased);
    // The list holds offsets from the start value, not positions: from (10, 0, 0), an offset of
    // (0, 1.5, 0) shows as (10, 1.5, 0).
    return Engine::Tweens::ToArray(std::move(getter), std::move(setter), std::move(steps.offsets),
                                   std::move(steps.durations), Engine::ArrayStartup::Shake);
}

Engine::ArrayTween TweeningShake::BuildUpShake(Getter getter, Setter setter, float duration,
                                               float strength, int vibrato, float randomness,
                                               bool ignoreZAxis) {
    return BuildUpShake(std::move(getter), std::move(setter), duration,
                        Vector3{strength, strength, strength}, vibrato, randomness, ignoreZAxis,
                        false);
}

Engine::ArrayTween TweeningShake::BuildUpShake(Getter getter, Setter setter, float duration,
                                               const Vector3& strength, int vibrato,
                                               float randomness) {
    return BuildUpShake(std::move(getter), std::move(setter), duration, strength, vibrato,
                        randomness, false, true);
}

Engine::ArrayTween TweeningShake::DOBuildUpShakePosition(Engine::Transform& target, float duration,
                                                         float strength, int vibrato,
                                                         float randomness, bool snapping) {
    // Also turns away a NaN. A zero must not get through, because the step durations are divided
    // by their sum.
    if (!(duration > 0)) {
        Engine::Tweens::LogWarning(
            "DOShakePosition: duration can't be 0, returning NULL without creating a tween");
        return {};
    }
    Engine::Transform* transform = &target;
    Engine::ArrayTween tween = BuildUpShake(
        [transform] { return transform->LocalPosition(); },
        [transform](Vector3 position) { transform->SetLocalPosition(position); }, duration,
        Vector3{strength, strength, strength}, vibrato, randomness, false, false);
    // The link keeps the transform's memory valid and ends the shake with its object.
    tween.SetTarget(transform).SetLink(target.SceneObject()).SetSnapping(snapping);
    return tween;
}

}  // namespace Loomwork
