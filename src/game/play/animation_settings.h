/*
 * Holds two scriptable assets with the same shape: a private easing description, a private length
 * in seconds and read-only accessors. Authored data reaches the private members through the names
 * listed in `Fields`, so code that plays an animation only reads them. An asset without authored
 * data keeps the member initialisers below.
 */
#pragma once

// Small authored assets that several scene behaviours share for one animation: a curve or a
// tween ease with its length in seconds.

#include <tuple>

#include "platform/engine/animation_curve.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/tween/ease.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class CurveAnimationSettings final : public Engine::ScriptableObject {
public:
    const Engine::AnimationCurve& Curve() const { return _curve; }

    float Time() const { return _time; }

    // The strings are the keys that authored data uses, so renaming one leaves data stored under
    // the old key unmatched.
    template <class Self = CurveAnimationSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_curve", &Self::_curve),
                          Runtime::Field("_time", &Self::_time)};
    }

private:
    // A straight line from (0, 0) to (1, 1): at 0.25 it gives 0.25.
    Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _time = 0.6f;
};

RUNTIME_TYPE_NAME(CurveAnimationSettings, "Game.CurveAnimationSettings")

class EaseAnimationSettings final : public Engine::ScriptableObject {
public:
    Engine::Ease Easing() const { return _easing; }

    float Time() const { return _time; }

    template <class Self = EaseAnimationSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_easing", &Self::_easing),
                          Runtime::Field("_time", &Self::_time)};
    }

private:
    Engine::Ease _easing = Engine::Ease::InOutSine;
    float _time = 0.6f;
};

RUNTIME_TYPE_NAME(EaseAnimationSettings, "Game.EaseAnimationSettings")

}  // namespace Game
