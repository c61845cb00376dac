#pragma once

// A slow wobble around the parent's origin. While enabled, the local x moves to the x of a point
// drawn on the circle of Radius (an angle drawn uniformly from 0 to 2π by the engine's random
// source) over Time seconds with a sine ease-in-out on scaled time, then to a newly drawn point,
// without end; the local y follows Time × 0.2 seconds later, each of its moves going to the y of
// the point current when it begins. Disabling kills the transform's tweens (without completing
// them) and a pending start of the y movement.

#include "platform/engine/behaviour.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class UiFloater final : public Engine::Behaviour {
public:
    static constexpr float Pi2 = 6.2831855f;

    void SetRadius(float radius) { _radius = radius; }

    void SetTime(float seconds) { _time = seconds; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveX();
    void MoveY();

    float _radius = 7.0f;
    float _time = 2.0f;
    Engine::RoutineHandle _delayed;
    Engine::Vector2 _point;
};

RUNTIME_TYPE_NAME(UiFloater, "Loomwork.UiFloater")

}  // namespace Loomwork
