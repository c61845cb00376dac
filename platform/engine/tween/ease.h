#pragma once

// The eases of the tween engine: how a tween's progress follows its time.
//
// The numbering is fixed (authored data stores it). Unset stands for the engine's default ease
// (OutQuad). The Flash eases evaluate as their smooth counterparts (Linear, InSine, OutSine,
// InOutSine). InternalZero jumps to the end at once; InternalCustom marks a tween that follows a
// custom curve (Tween::SetEase(EaseFunction)).

#include <cstdint>
#include <functional>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Engine {

enum class Ease : std::uint8_t {
    Unset = 0,
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    InternalZero = 36,
    InternalCustom = 37,
};

RUNTIME_TYPE_NAME(Ease, "Engine.Ease")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(Ease);

// A custom curve: maps normalised time in [0, 1] to progress (0 at the start, 1 at the end;
// values outside overshoot).
using EaseFunction = std::function<float(float)>;

// The progress of `ease` at normalised time `t` in [0, 1]. InternalCustom, which has no curve
// of its own here, evaluates as Linear.
float EvaluateEase(Ease ease, float t);

}  // namespace Engine
