#pragma once

// An endless vertical hop: each hop of `_time` seconds of game time sets the local height to the
// curve at the hop's progress times `_height`; a frame between hops leaves the position. A hop
// time of 0 or less keeps the object still rather than writing a height of no number.

#include <tuple>

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class VerticalBounceAnimator final : public Engine::Behaviour {
public:
    void SetBounce(float height, float time, Engine::AnimationCurve curve) {
        _height = height;
        _time = time;
        _curve = std::move(curve);
    }

    float Progress() const { return _progress; }

    template <class Self = VerticalBounceAnimator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_height", &Self::_height), Field("_time", &Self::_time),
                          Field("_curve", &Self::_curve)};
    }

protected:
    void OnEnable() override { _progress = 0; }

    void Update() override;

private:
    float _height = 20;
    float _time = 1;
    Engine::AnimationCurve _curve = Engine::AnimationCurve::Constant(0, 1, 0);
    float _progress = 0;
};

RUNTIME_TYPE_NAME(VerticalBounceAnimator, "Game.VerticalBounceAnimator");

// The conversions of the animator's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VerticalBounceAnimator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(VerticalBounceAnimator);

}  // namespace Game
